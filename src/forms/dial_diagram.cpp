#include "forms/dial_diagram.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "job/cp437.h"
#include "screen/window.h"

namespace korva {

namespace {

// A dial's name centred in the eight columns inside its face.
std::string FaceName(const char* name) {
  std::string text(name);
  text.resize(std::min<std::size_t>(text.size(), 6));
  const std::size_t before = (8 - text.size()) / 2;
  return std::string(before, ' ') + text + std::string(8 - before - text.size(), ' ');
}

}  // namespace

void DrawDialDiagram() { DrawDialDiagram("STAT", "MOVE"); }

void DrawDialDiagram(const char* firstDial, const char* secondDial) {
  static const std::string boxTop = Cp437Text("             ┌─────┐                                ┌─────┐");
  static const std::string boxSides = Cp437Text("             │     │                                │     │");
  static const std::string boxBottom = Cp437Text("             └─────┘                                └─────┘");
  const std::array<std::string, 13> lines{
      boxTop,
      boxSides,
      boxBottom,
      Cp437Text("               Top                                    Top     "),
      Cp437Text("               ----                                   ----    "),
      Cp437Text("┌─────┐      /      \\       ┌─────┐    ┌─────┐      /      \\       ┌─────┐"),
      Cp437Text("│     │Left |") + FaceName(firstDial) + Cp437Text("| Right│     │    │     │Left |") +
          FaceName(secondDial) + Cp437Text("| Right│     │"),
      Cp437Text("└─────┘      \\      /       └─────┘    └─────┘      \\      /       └─────┘"),
      Cp437Text("               ----                                   ----    "),
      Cp437Text("              Bottom                                 Bottom   "),
      boxTop,
      boxSides,
      boxBottom,
  };
  for (int row = 1; row <= 13; ++row) WindowText(row, 2, lines[static_cast<std::size_t>(row - 1)]);
}

}  // namespace korva
