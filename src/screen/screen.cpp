#include "screen/screen.h"

#include <algorithm>
#include <utility>

#include "job/program_state.h"

namespace korva {

namespace {

struct PrintColours {
  int fg = kLightGrey;
  int bg = kBlue;
  int border = kBlue;
};

// Start-up: a blank grid, colours 7 on 1, cursor (1, 1).
struct ScreenModel {
  ScreenImage image;
  PrintColours print;
};

PrintColours& Print() { return ProgramPart<ScreenModel>().print; }

Console*& Terminal() {
  static Console* terminal = nullptr;
  return terminal;
}

}  // namespace

// Undoes MakeAttr: 158 gives 14 + 16 = 30, a blinking 14, and AttrBackground gives (158 / 16) & 7
// = 1, the mask dropping the blink bit.
int AttrForeground(std::uint8_t attr) { return (attr & 15) + ((attr & 128) ? 16 : 0); }

int AttrBackground(std::uint8_t attr) { return (attr / 16) & 7; }

ScreenImage& Screen() { return ProgramPart<ScreenModel>().image; }

bool OnScreen(int row, int col) { return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols; }

// Cells lie row after row: row 1, column 80 is index 79 and row 2, column 1 is index 80.
ScreenCell& CellAt(int row, int col) {
  return Screen().cells[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))];
}

void SetPrintColours(int fg, int bg, int border) {
  Print() = PrintColours{fg, bg, border};
}

void SetPrintColours(int fg, int bg) {
  Print().fg = fg;
  Print().bg = bg;
}

std::uint8_t PrintAttr() { return MakeAttr(Print().fg, Print().bg); }
int PrintForeground() { return Print().fg; }
int PrintBackground() { return Print().bg; }
int BorderColour() { return Print().border; }

void SetTextColor(std::uint8_t attr) { SetPrintColours(AttrForeground(attr), AttrBackground(attr)); }

void LocateCursor(int row, int col) {
  // Kept on the screen: a window at the bottom edge would otherwise park it on row 26.
  Screen().cursorRow = std::clamp(row, 1, kScreenRows);
  Screen().cursorCol = std::clamp(col, 1, kScreenCols);
}

void ShowCursor(bool visible) { Screen().cursorVisible = visible; }

void PrintText(const std::string& text) {
  ScreenImage& screen = Screen();
  const std::uint8_t attr = PrintAttr();
  for (char c : text) {
    if (!OnScreen(screen.cursorRow, screen.cursorCol)) break;
    CellAt(screen.cursorRow, screen.cursorCol) = ScreenCell{static_cast<std::uint8_t>(c), attr};
    ++screen.cursorCol;
  }
  // A three-letter text at column 79 fills 79 and 80, loses its last letter and leaves the cursor
  // on 80, so a further PrintText overwrites that cell.
  if (screen.cursorCol > kScreenCols) screen.cursorCol = kScreenCols;
}

void PrintAt(int row, int col, const std::string& text) {
  LocateCursor(row, col);
  PrintText(text);
}

void ClearScreen() {
  const ScreenCell blank{32, PrintAttr()};
  Screen().cells.fill(blank);
  LocateCursor(1, 1);
}

void FlushScreen() {
  if (Console* console = Terminal()) console->Show(Screen());
}

ScreenTerminal::ScreenTerminal(Console& console) : previous_(std::exchange(Terminal(), &console)) {}

ScreenTerminal::~ScreenTerminal() { Terminal() = previous_; }

Console* ConnectedTerminal() { return Terminal(); }

}  // namespace korva
