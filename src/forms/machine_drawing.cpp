/*
 * Builds the shared drawing once, on the first call, and hands out a reference to that static
 * array, which stays valid until the program ends.
 */
#include "forms/machine_drawing.h"

#include "job/cp437.h"

namespace korva {

const std::array<std::string, kMachineDrawingLines>& MachineDrawing() {
  // The ticks of the dimension line must keep their columns, counted from 0: 24 and 29 under the
  // two solid blocks, 36 and 48 under the middle of the moveable machine's feet.
  static const std::array<std::string, kMachineDrawingLines> lines{
      Cp437Text("┌───────────────────┐            ┌─────────────────┐"),
      Cp437Text("│                   │   █    █   │                 │"),
      Cp437Text("│   Stationary      ├───█    █───┤   Moveable      │"),
      Cp437Text("│   Equipment       ├───█    █───┤   Equipment     │"),
      Cp437Text("│                   │   █    █   │                 │"),
      Cp437Text("└─┬─┬───────────┬─┬─┘            └─┬─┬─────────┬─┬─┘"),
      Cp437Text("  └─┘           └─┘                └─┘         └─┘  "),
      Cp437Text("                        │    │                      "),
      Cp437Text("                        │    │      │           │   "),
      Cp437Text("                        ├────┼──────┼───────────┤   "),
      Cp437Text("                          D1    D2       D3         "),
  };
  return lines;
}

}  // namespace korva
