#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace korva {

// Lets the user pick one of the items in the current window; returns the item number
// (1-based) or 0 for Esc. Trapped function keys wait until it returns.
int ChooseFromList(const std::vector<std::string>& items, int start, std::uint8_t barAttr);

}  // namespace korva
