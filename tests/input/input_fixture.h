#pragma once
// Fixture of the input tests: the shared screen fixture, plus the raw bytes of a span
// (tests of typed control characters need them unmapped).
#include <string>
#include <vector>

#include "support/screen_fixture.h"

namespace korva::test {

// Characters [col, col + length) of a row of a shown image, raw.
inline std::string ImageRow(const ScreenImage& image, int row, int col, int length) {
  std::string s;
  for (int c = col; c < col + length; ++c)
    s += static_cast<char>(image.cells[static_cast<std::size_t>((row - 1) * kScreenCols + (c - 1))].ch);
  return s;
}

// Remembers every screen shown, so a test can look at the screen before each key read.
class RecordingConsole : public ScriptedConsole {
 public:
  void Show(const ScreenImage& image) override {
    ScriptedConsole::Show(image);
    images.push_back(image);
  }
  std::vector<ScreenImage> images;
};

class InputTest : public ScreenTest {
 protected:
  static std::string RowText(int row, int col, int count) {
    std::string s;
    for (int c = col; c < col + count; ++c) s += static_cast<char>(CellAt(row, c).ch);
    return s;
  }
  // A cell as the console last showed it: the screen while the last key was awaited.
  const ScreenCell& ShownCell(int row, int col) const {
    return console.lastShown.cells[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))];
  }
};

}  // namespace korva::test
