/*
 * Declares the calculator's single entry point, which returns once Esc is pressed.
 */
#pragma once
#include <cstdint>

namespace korva {

void RunCalculator(int row, int col, std::uint8_t attr, int shadowStyle);

}  // namespace korva
