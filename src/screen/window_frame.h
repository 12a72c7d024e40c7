#pragma once
// How a window looks: the frame styles, the box drawing with its growing animation, and
// the drop shadow. The window stack (window.cpp) and DrawBox use it.
#include <array>
#include <cstdint>

namespace korva {

constexpr int kFrameStyleCount = 17;
// top-left, top-right, bottom-left, bottom-right, vertical side, horizontal side
using FrameChars = std::array<std::uint8_t, 6>;
const FrameChars& FrameStyleChars(int style);  // style 0-16
bool ValidFrameStyle(int style);

// The rectangle a window with this shadow style covers: the window itself, or with any
// shadow style but 0 one row more and two columns more on the shadow's side.
struct CoveredArea {
  int row = 0;
  int col = 0;
  int rows = 0;
  int cols = 0;
};
CoveredArea WindowCoveredArea(int row, int col, int height, int width, int shadowStyle);

// The frame, blank interior (grown out of the centre when explode is 1) and shadow.
void DrawWindowBox(int row, int col, int height, int width, std::uint8_t fillAttr, std::uint8_t frameAttr,
                   int frameStyle, std::uint8_t shadowAttr, int shadowStyle, int explode);

// Milliseconds between two animation steps: long enough for each step to be seen on a
// terminal.
constexpr int kWindowStepMs = 12;

}  // namespace korva
