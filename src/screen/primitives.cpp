#include "screen/primitives.h"

#include <cstddef>

#include "screen/screen.h"

namespace korva {

// Every write goes through these two: a cell outside the 25 x 80 grid is dropped, so a
// box or text that hangs over an edge is cut there instead of landing in other memory.
namespace {

void WriteCell(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (OnScreen(row, col)) CellAt(row, col) = ScreenCell{ch, attr};
}

void WriteAttr(int row, int col, std::uint8_t attr) {
  if (OnScreen(row, col)) CellAt(row, col).attr = attr;
}

std::size_t CellCount(int rows, int cols) {
  if (rows <= 0 || cols <= 0) return 0;
  return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}

}  // namespace

void PutText(int row, int col, const std::string& text, std::uint8_t attr) {
  // Cell order: a text longer than the room to the right edge goes on in the next row.
  // Characters that would stand left of column 1 or below row 25 are cut.
  int position = col - 1;  // column counted from 0, may run past the row
  for (char c : text) {
    if (position >= 0) {
      WriteCell(row + position / kScreenCols, position % kScreenCols + 1, static_cast<std::uint8_t>(c), attr);
    }
    ++position;
  }
}

void FillBox(int row, int col, int rows, int cols, std::uint8_t ch, std::uint8_t attr) {
  for (int r = row; r < row + rows; ++r)
    for (int c = col; c < col + cols; ++c) WriteCell(r, c, ch, attr);
}

void PaintBox(int row, int col, int rows, int cols, std::uint8_t attr) {
  for (int r = row; r < row + rows; ++r)
    for (int c = col; c < col + cols; ++c) WriteAttr(r, c, attr);
}

void SaveBox(int row, int col, int rows, int cols, SavedCells& buffer) {
  // The buffer always has the full 2 bytes a cell; cells off the screen are kept as
  // zeros and skipped again by RestoreBox, so saving and restoring stay in step.
  buffer.assign(2 * CellCount(rows, cols), 0);
  std::size_t i = 0;
  for (int r = row; r < row + rows; ++r) {
    for (int c = col; c < col + cols; ++c, i += 2) {
      if (!OnScreen(r, c)) continue;
      const ScreenCell& cell = CellAt(r, c);
      buffer[i] = cell.ch;
      buffer[i + 1] = cell.attr;
    }
  }
}

void RestoreBox(int row, int col, int rows, int cols, const SavedCells& buffer) {
  std::size_t i = 0;
  for (int r = row; r < row + rows; ++r) {
    for (int c = col; c < col + cols; ++c, i += 2) {
      if (i + 1 >= buffer.size()) return;  // a short buffer restores what it holds
      WriteCell(r, c, buffer[i], buffer[i + 1]);
    }
  }
}

void ShiftBoxRows(const std::string& direction, int row, int col, int rows, int cols) {
  // Through a scratch copy, as the rows overlap. Only cells that are on the screen both
  // before and after the move are copied: nothing from outside the grid is brought in.
  SavedCells scratch;
  SaveBox(row, col, rows, cols, scratch);
  const int step = direction == "D" ? 1 : -1;
  std::size_t i = 0;
  for (int r = row; r < row + rows; ++r) {
    for (int c = col; c < col + cols; ++c, i += 2) {
      if (OnScreen(r, c)) WriteCell(r + step, c, scratch[i], scratch[i + 1]);
    }
  }
}

void CenterText(int row, int leftCol, int rightCol, const std::string& text, std::uint8_t attr) {
  const int length = static_cast<int>(text.size());
  PutText(row, leftCol + (rightCol - leftCol) / 2 - length / 2, text, attr);
}

}  // namespace korva
