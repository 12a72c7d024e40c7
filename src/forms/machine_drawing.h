#pragma once
// The drawing of the stationary and the moveable machine with the dimension line under
// them. The project information screen shows its first seven lines (the machines), the
// dimensions screen all of them.
#include <array>
#include <string>

namespace korva {

constexpr int kMachineDrawingLines = 11;
constexpr int kMachineOnlyLines = 7;

// Code page 437 text, 52 characters a line, from the top.
const std::array<std::string, kMachineDrawingLines>& MachineDrawing();

}  // namespace korva
