#include "screen/window_frame.h"

#include <algorithm>

#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

// Indexed by style number. Each row holds top left, top right, bottom left, bottom right,
// vertical, horizontal, the order DrawFrame reads.
constexpr std::array<FrameChars, kFrameStyleCount> kFrameStyles = {{
    {32, 32, 32, 32, 32, 32},
    {218, 191, 192, 217, 179, 196},
    {201, 187, 200, 188, 186, 205},
    {213, 184, 212, 190, 179, 205},
    {214, 183, 211, 189, 186, 196},
    {219, 219, 219, 219, 219, 219},
    {176, 176, 176, 176, 176, 176},
    {177, 177, 177, 177, 177, 177},
    {178, 178, 178, 178, 178, 178},
    // As 1-4, with downward T-pieces on top to join a line drawn above.
    {194, 194, 192, 217, 179, 196},
    {203, 203, 200, 188, 186, 205},
    {209, 209, 212, 190, 179, 205},
    {210, 210, 211, 189, 186, 196},
    // As 1-4, with sideways T-pieces on top to join a frame drawn above.
    {195, 180, 192, 217, 179, 196},
    {204, 185, 200, 188, 186, 205},
    {198, 181, 212, 190, 179, 205},
    {199, 182, 211, 189, 186, 196},
}};

struct Box {
  int top, left, bottom, right;
};

void DrawFrame(const Box& box, std::uint8_t fillAttr, std::uint8_t frameAttr, const FrameChars& chars) {
  const int rows = box.bottom - box.top + 1;
  const int cols = box.right - box.left + 1;
  FillBox(box.top, box.left, 1, 1, chars[0], frameAttr);
  FillBox(box.top, box.right, 1, 1, chars[1], frameAttr);
  FillBox(box.bottom, box.left, 1, 1, chars[2], frameAttr);
  FillBox(box.bottom, box.right, 1, 1, chars[3], frameAttr);
  FillBox(box.top, box.left + 1, 1, cols - 2, chars[5], frameAttr);
  FillBox(box.bottom, box.left + 1, 1, cols - 2, chars[5], frameAttr);
  FillBox(box.top + 1, box.left, rows - 2, 1, chars[4], frameAttr);
  FillBox(box.top + 1, box.right, rows - 2, 1, chars[4], frameAttr);
  // Blanking the inside also wipes the smaller frame left by the previous growth step.
  FillBox(box.top + 1, box.left + 1, rows - 2, cols - 2, 32, fillAttr);
}

// Stops at the target instead of passing it: 79 toward 80 by 3 gives 80. Both directions are
// needed, as the 3 x 3 starting box can be larger than a very small window and must then shrink.
int StepToward(int side, int target, int most) {
  if (side < target) return std::min(side + most, target);
  if (side > target) return std::max(side - most, target);
  return side;
}

// The box grows out of the centre, three columns a side for each row, so that it keeps
// roughly the window's proportions on cells twice as tall as wide. Each step is shown.
void GrowFrame(const Box& target, std::uint8_t fillAttr, std::uint8_t frameAttr, const FrameChars& chars) {
  const int cc = target.right - (target.right - target.left) / 2;
  const int cr = target.bottom - (target.bottom - target.top) / 2;
  // The starting box is never drawn; at least one step is, so a 3 x 3 window (whose
  // starting box is already the whole window) is drawn too.
  Box box{cr - 1, cc - 1, cr + 1, cc + 1};
  do {
    if (Console* console = ConnectedTerminal()) console->Pause(kWindowStepMs);
    box.left = StepToward(box.left, target.left, 3);
    box.right = StepToward(box.right, target.right, 3);
    box.top = StepToward(box.top, target.top, 1);
    box.bottom = StepToward(box.bottom, target.bottom, 1);
    DrawFrame(box, fillAttr, frameAttr, chars);
    FlushScreen();
  } while (box.top != target.top || box.left != target.left || box.bottom != target.bottom ||
           box.right != target.right);
}

std::uint8_t ShadowChar(int shadowStyle) {
  switch (shadowStyle) {
    case 3: case 4: return 219;
    case 5: case 6: return 176;
    case 7: case 8: return 177;
    default: return 178;  // 9, 10
  }
}

void ShadowStrip(int row, int col, int rows, int cols, std::uint8_t attr, int shadowStyle) {
  // Styles 1 and 2 only recolour, so the text under the shadow stays; the others replace it with a
  // shading character.
  if (shadowStyle <= 2) {
    PaintBox(row, col, rows, cols, attr);
  } else {
    FillBox(row, col, rows, cols, ShadowChar(shadowStyle), attr);
  }
}

void DrawShadow(const Box& box, int height, int width, std::uint8_t attr, int shadowStyle) {
  if (shadowStyle < 1 || shadowStyle > 10) return;
  // Odd styles fall to the left, even ones to the right. Style 2 on rows 5 to 10, columns 10 to 29
  // shades columns 30 and 31 on rows 6 to 10, then row 11 from column 12 to 31.
  if (shadowStyle % 2 == 1) {
    ShadowStrip(box.top + 1, box.left - 2, height, 2, attr, shadowStyle);
    ShadowStrip(box.bottom + 1, box.left - 2, 1, width, attr, shadowStyle);
  } else {
    ShadowStrip(box.top + 1, box.right + 1, height - 1, 2, attr, shadowStyle);
    ShadowStrip(box.bottom + 1, box.left + 2, 1, width, attr, shadowStyle);
  }
}

}  // namespace

bool ValidFrameStyle(int style) { return style >= 0 && style < kFrameStyleCount; }

const FrameChars& FrameStyleChars(int style) { return kFrameStyles[static_cast<std::size_t>(style)]; }

// A shadow adds one row below and two columns at one side, the left one moving the start. Rows 5
// to 10, columns 10 to 29 with style 2 become rows 5 to 11, columns 10 to 31.
CoveredArea WindowCoveredArea(int row, int col, int height, int width, int shadowStyle) {
  if (shadowStyle == 0) return CoveredArea{row, col, height, width};
  const int firstCol = shadowStyle % 2 != 0 ? col - 2 : col;
  return CoveredArea{row, firstCol, height + 1, width + 2};
}

void DrawWindowBox(int row, int col, int height, int width, std::uint8_t fillAttr, std::uint8_t frameAttr,
                   int frameStyle, std::uint8_t shadowAttr, int shadowStyle, int explode) {
  // DrawFrame writes its four corners whatever the size, so an empty box has to be turned away
  // here.
  if (height < 1 || width < 1) return;
  const Box box{row, col, row + height - 1, col + width - 1};
  const FrameChars& chars = FrameStyleChars(frameStyle);
  if (explode == 1) {
    GrowFrame(box, fillAttr, frameAttr, chars);
  } else {
    DrawFrame(box, fillAttr, frameAttr, chars);
  }
  DrawShadow(box, height, width, shadowAttr, shadowStyle);
}


}  // namespace korva
