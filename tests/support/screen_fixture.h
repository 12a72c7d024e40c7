#pragma once
// Shared fixture of every screen-level test: the test's Program on a scripted console, every
// program-wide value at its start-up state, and the function keys given that program to
// run their handlers on.
// Helpers read the grid as text, as attributes, or as a picture to compare with a literal.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "input/function_keys.h"
#include "input/key_wait.h"
#include "job/program.h"
#include "platform/key.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "support/render.h"
#include "support/scripted_console.h"
#include "support/test_program.h"

namespace korva::test {

// Everything a window must give back on closing: cells, cursor and print colours.
struct ScreenState {
  ScreenImage image;
  int fg = 0;
  int bg = 0;
  int border = 0;

  static ScreenState Capture() { return ScreenState{Screen(), PrintForeground(), PrintBackground(), BorderColour()}; }
  friend bool operator==(const ScreenState& a, const ScreenState& b) {
    return a.image.cells == b.image.cells && a.image.cursorRow == b.image.cursorRow &&
           a.image.cursorCol == b.image.cursorCol && a.image.cursorVisible == b.image.cursorVisible &&
           a.fg == b.fg && a.bg == b.bg && a.border == b.border;
  }
  // For failure messages: the cursor, the colours and the characters of every row.
  friend void PrintTo(const ScreenState& s, std::ostream* os) {
    *os << "cursor " << s.image.cursorRow << "," << s.image.cursorCol << (s.image.cursorVisible ? "" : " hidden")
        << " colours " << s.fg << "/" << s.bg << "/" << s.border;
    for (int r = 0; r < kScreenRows; ++r) {
      *os << "\n";
      for (int c = 0; c < kScreenCols; ++c) {
        const ScreenCell& cell = s.image.cells[static_cast<std::size_t>(r * kScreenCols + c)];
        *os << (cell.ch >= 32 && cell.ch < 127 ? static_cast<char>(cell.ch) : '~');
      }
    }
  }
};

class ScreenTest : public ::testing::Test, protected TestProgram {
 protected:
  void SetUp() override {
    ResetProgram(program);
    InstallFunctionKeys({}, program);
  }
  void TearDown() override { ResetProgram(program); }

  // The screen as start-up leaves it: blank cells (code 0) light grey on blue, those
  // print colours, and the window layer initialised over it.
  static void StartScreen() {
    FillBox(1, 1, kScreenRows, kScreenCols, 0, MakeAttr(7, 1));
    SetPrintColours(7, 1, 1);
    LocateCursor(1, 1);
    InitScreenLibrary();
  }

  // A screen where every cell differs from its neighbours, so that a misplaced copy or
  // a missed restore shows up wherever it happens.
  static void PatternScreen() {
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c)
        CellAt(r, c) = ScreenCell{static_cast<std::uint8_t>('!' + (r * 7 + c) % 90),
                                  static_cast<std::uint8_t>((r * 3 + c) % 128)};
  }

  // Row 25, columns 1 to 79, with the soft-key line on and no key labelled. The line is
  // the only thing that draws there, so a screen that switched it on shows this.
  static constexpr const char* kUnlabelledSoftKeyLine =
      "1       2       3       4       5       6       7       8       9       0      ";
  static std::string SoftKeyLine() { return ScreenSpanText(kScreenRows, 1, kScreenCols - 1); }

  static std::string Row(int row) { return ScreenRowText(row); }
  static std::string Span(int row, int col, int length) { return ScreenSpanText(row, col, length); }
  static std::uint8_t CharAt(int row, int col) { return CellAt(row, col).ch; }
  static std::uint8_t AttrAt(int row, int col) { return CellAt(row, col).attr; }

  // Rows [row, row + rows) and columns [col, col + cols) as text, trailing blanks of each
  // line removed, lines joined by '\n': compare it with a raw string literal.
  static std::string Picture(int row, int col, int rows, int cols) {
    std::string picture;
    for (int r = row; r < row + rows; ++r) {
      std::string line = ScreenSpanText(r, col, cols);
      line.erase(line.find_last_not_of(' ') + 1);
      if (r > row) picture += '\n';
      picture += line;
    }
    return picture;
  }
  static std::string WholeScreen() { return Picture(1, 1, kScreenRows, kScreenCols); }
  static std::string Attrs(int row, int col, int rows, int cols, const std::map<std::uint8_t, char>& legend) {
    return AttrPicture(row, col, rows, cols, legend);
  }
};

}  // namespace korva::test
