/*
 * Turns the screen grid into strings, for comparison in tests and for failure messages. The text
 * functions build on one another, from cell to span to row to whole picture, while the attribute
 * functions read the grid directly. Both check positions before touching a cell, so a rectangle
 * reaching past the edge still gives a string of the expected shape.
 */
#include "support/render.h"

#include <cstdio>

#include "job/cp437.h"
#include "screen/screen.h"

namespace korva {

namespace {

std::string CellText(int row, int col) {
  if (!OnScreen(row, col)) return " ";
  const std::uint8_t ch = CellAt(row, col).ch;
  return ch == 0 ? std::string(" ") : Utf8Encode(Cp437ToUnicode(ch));
}

}  // namespace

std::string ScreenSpanText(int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length; ++c) text += CellText(row, c);
  return text;
}

std::string ScreenRowText(int row) { return ScreenSpanText(row, 1, kScreenCols); }

std::string ScreenPicture() {
  std::string picture;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (row > 1) picture += '\n';
    picture += ScreenRowText(row);
  }
  return picture;
}

std::string AttrRowText(int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length; ++c) {
    if (c > col) text += ' ';
    if (!OnScreen(row, c)) {
      // Two dashes are as wide as a hex byte, so the columns stay aligned.
      text += "--";
      continue;
    }
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(CellAt(row, c).attr));
    text += hex;
  }
  return text;
}

std::string AttrPicture(int row, int col, int rows, int cols, const std::map<std::uint8_t, char>& legend) {
  std::string picture;
  for (int r = row; r < row + rows; ++r) {
    if (r > row) picture += '\n';
    for (int c = col; c < col + cols; ++c) {
      // Off the screen the lookup is skipped, and the cell shows '?' like an attribute missing
      // from the legend.
      auto it = OnScreen(r, c) ? legend.find(CellAt(r, c).attr) : legend.end();
      picture += it == legend.end() ? '?' : it->second;
    }
  }
  return picture;
}

std::string Cp437ToUtf8(const std::string& bytes) {
  std::string out;
  for (char c : bytes) out += Utf8Encode(Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace korva
