/*
 * Draws the fixed picture of the two dials into whichever window is current, so the caller must
 * open the readings window first and print the reading texts afterwards, over the blank insides of
 * the boxes.
 */
#include "forms/dial_diagram.h"

#include <array>
#include <string>

#include "job/cp437.h"
#include "screen/window.h"

namespace korva {

void DrawDialDiagram() {
  static const std::string boxTop = Cp437Text("             ┌─────┐                                ┌─────┐");
  static const std::string boxSides = Cp437Text("             │     │                                │     │");
  static const std::string boxBottom = Cp437Text("             └─────┘                                └─────┘");
  static const std::array<std::string, 13> lines{
      boxTop,
      boxSides,
      boxBottom,
      Cp437Text("               Top                                    Top     "),
      Cp437Text("               ----                                   ----    "),
      Cp437Text("┌─────┐      /      \\       ┌─────┐    ┌─────┐      /      \\       ┌─────┐"),
      Cp437Text("│     │Left |  STAT  | Right│     │    │     │Left |  MOVE  | Right│     │"),
      Cp437Text("└─────┘      \\      /       └─────┘    └─────┘      \\      /       └─────┘"),
      Cp437Text("               ----                                   ----    "),
      Cp437Text("              Bottom                                 Bottom   "),
      boxTop,
      boxSides,
      boxBottom,
  };
  // The entries must stay in top-to-bottom order: entry 0 lands on window row 1 and entry 12 on
  // row 13. With the window at screen row 5, entry 1 falls on screen row 7, where the two top
  // reading fields sit.
  for (int row = 1; row <= 13; ++row) WindowText(row, 2, lines[static_cast<std::size_t>(row - 1)]);
}

}  // namespace korva
