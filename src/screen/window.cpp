/*
 * Opens framed windows on top of each other and takes them away in reverse order, each entry
 * holding the cells its window covered. OpenWindow saves, draws and makes the new entry current;
 * the caption, text and locate functions then work relative to that entry. CloseWindow puts the
 * cells back and returns to the entry below, with its cursor and colours. Opening and closing both
 * change the shared cursor and print colours, so colours set before either call do not survive it,
 * apart from the border.
 */
#include "screen/window.h"

#include <array>

#include "job/fault.h"
#include "job/program_state.h"
#include "screen/screen.h"
#include "screen/window_frame.h"

namespace korva {

namespace {

struct WindowStack {
  std::array<WindowEntry, kMaxWindows + 1> entries{};  // entry 0 is the bare screen
  int level = 0;
};

WindowStack& Stack() { return ProgramPart<WindowStack>(); }

WindowEntry& Current() { return Stack().entries[static_cast<std::size_t>(Stack().level)]; }

CoveredArea AreaOf(const WindowEntry& entry) {
  return WindowCoveredArea(entry.topRow, entry.leftCol, entry.height, entry.width, entry.shadowStyle);
}

}  // namespace

// Forgets open windows without restoring what they covered. The attribute under the cursor becomes
// the bare screen's, which CloseWindow returns to after the last window.
void InitScreenLibrary() {
  Stack() = WindowStack{};
  const ScreenImage& screen = Screen();
  Stack().entries[0].fillAttr =
      OnScreen(screen.cursorRow, screen.cursorCol) ? CellAt(screen.cursorRow, screen.cursorCol).attr : PrintAttr();
}

void OpenWindow(int row, int col, int height, int width, std::uint8_t fillAttr, std::uint8_t frameAttr,
                int frameStyle, std::uint8_t shadowAttr, int shadowStyle, int explode) {
  WindowStack& stack = Stack();
  // Refused before anything changes, so the stack and the screen stay whole.
  if (stack.level >= kMaxWindows || !ValidFrameStyle(frameStyle)) throw ProgramFault(kFaultIllegalFunctionCall);
  const ScreenImage& screen = Screen();
  // Saved in the entry being covered, not the new one, because CloseWindow reads it after stepping
  // down to that entry.
  Current().savedCursorRow = screen.cursorRow;
  Current().savedCursorCol = screen.cursorCol;
  ++stack.level;
  WindowEntry& entry = Current();
  entry = WindowEntry{row, col, height, width, fillAttr, shadowStyle, 0, 0, {}};
  // The whole covered area is saved in one block before anything is drawn.
  const CoveredArea area = AreaOf(entry);
  SaveBox(area.row, area.col, area.rows, area.cols, entry.saved);
  DrawWindowBox(row, col, height, width, fillAttr, frameAttr, frameStyle, shadowAttr, shadowStyle, explode);
  LocateCursor(row + 1, col + 1);
  SetTextColor(fillAttr);
}

// Nothing goes on the stack and no cells are saved, so the box stays until something is drawn over
// it; cursor and print colours are left alone.
void DrawBox(int row, int col, int height, int width, std::uint8_t fillAttr, std::uint8_t frameAttr,
             int frameStyle, std::uint8_t shadowAttr, int shadowStyle, int explode) {
  if (!ValidFrameStyle(frameStyle)) throw ProgramFault(kFaultIllegalFunctionCall);
  DrawWindowBox(row, col, height, width, fillAttr, frameAttr, frameStyle, shadowAttr, shadowStyle, explode);
}

void OpenWindow(int row, int col, int height, int width, const WindowStyle& style) {
  OpenWindow(row, col, height, width, style.fillAttr, style.frameAttr, style.frameStyle, style.shadowAttr,
             style.shadowStyle, style.grows ? 1 : 0);
}

void DrawBox(int row, int col, int height, int width, const WindowStyle& style) {
  DrawBox(row, col, height, width, style.fillAttr, style.frameAttr, style.frameStyle, style.shadowAttr,
          style.shadowStyle, style.grows ? 1 : 0);
}

void CloseWindow() {
  WindowStack& stack = Stack();
  if (stack.level == 0) return;
  WindowEntry& entry = Current();
  const CoveredArea area = AreaOf(entry);
  RestoreBox(area.row, area.col, area.rows, area.cols, entry.saved);
  // Empties the slot, saved cells included, so it must come after RestoreBox.
  entry = WindowEntry{};
  --stack.level;
  LocateCursor(Current().savedCursorRow, Current().savedCursorCol);
  SetTextColor(Current().fillAttr);
}

void CloseAllWindows() {
  while (Stack().level > 0) CloseWindow();
}

void WindowCaption(int place, std::uint8_t attr, const std::string& text) {
  const WindowEntry& w = Current();
  const int length = static_cast<int>(text.size());
  const int bottom = w.topRow + w.height - 1;
  switch (place) {
    case 1: PutText(w.topRow, w.leftCol + 2, text, attr); break;
    // The right limit is one past the last column: leftCol 1, width 80 and a 24-character text
    // give 1 + 40 - 12 = 29, so columns 29 to 52.
    case 2: CenterText(w.topRow, w.leftCol, w.leftCol + w.width, text, attr); break;
    case 3: PutText(w.topRow, w.leftCol + w.width - length - 2, text, attr); break;
    case 4: PutText(bottom, w.leftCol + 2, text, attr); break;
    case 5: CenterText(bottom, w.leftCol, w.leftCol + w.width, text, attr); break;
    case 6: PutText(bottom, w.leftCol + w.width - length - 2, text, attr); break;
    default: break;
  }
}

void WindowCenterText(int rowOffset, const std::string& text) {
  const WindowEntry& w = Current();
  CenterText(w.topRow + rowOffset, w.leftCol, w.leftCol + w.width, text, w.fillAttr);
}

// Offset 0 is the frame and 1 the first row or column inside. With no window open, entry 0 has its
// corner at 0, 0, so offsets are plain screen positions.
void WindowText(int rowOffset, int colOffset, const std::string& text) {
  const WindowEntry& w = Current();
  PutText(w.topRow + rowOffset, w.leftCol + colOffset, text, w.fillAttr);
}

void ClearWindow() {
  const WindowEntry& w = Current();
  // The frame is spared on all sides; at a height or width of 2 or less there is no inside and
  // FillBox writes nothing.
  FillBox(w.topRow + 1, w.leftCol + 1, w.height - 2, w.width - 2, 32, w.fillAttr);
}

void WindowLocate(int rowOffset, int colOffset) {
  const WindowEntry& w = Current();
  LocateCursor(w.topRow + rowOffset, w.leftCol + colOffset);
}

int WindowLevel() { return Stack().level; }

const WindowEntry& CurrentWindow() { return Current(); }

}  // namespace korva
