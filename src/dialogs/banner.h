#pragma once
#include <functional>

namespace korva {

// The title screen: the name in block letters, the title and the maker; waits for a key.
// whileShown runs once the screen is on the terminal, before the first key is taken;
// afterKey once that key is taken, before the screen closes.
void ShowTitleBanner(const std::function<void()>& whileShown = {}, const std::function<void()>& afterKey = {});

}  // namespace korva
