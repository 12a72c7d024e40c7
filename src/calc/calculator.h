#pragma once
#include <cstdint>

#include "platform/console.h"

namespace korva {

// The calculator's window at (row, col) until Esc; Num Lock is on on console meanwhile.
void RunCalculator(Console& console, int row, int col, std::uint8_t attr, int shadowStyle);

}  // namespace korva
