#pragma once
// The grid as text, for tests and diagnostics: CP437 shown as UTF-8, code 0 as a blank.
#include <cstdint>
#include <map>
#include <string>

namespace korva {

std::string ScreenRowText(int row);                 // the 80 cells of a row
std::string ScreenSpanText(int row, int col, int length);
std::string ScreenPicture();                        // 25 lines joined by '\n'
// A row of attributes as the hex byte of each cell, separated by blanks ("17 17 4E").
std::string AttrRowText(int row, int col, int length);
// Attributes of a rectangle as one character a cell, rows joined by '\n': each
// attribute is shown by its letter in legend, any other attribute as '?'.
std::string AttrPicture(int row, int col, int rows, int cols, const std::map<std::uint8_t, char>& legend);

// Code page 437 bytes (a printed page) as UTF-8.
std::string Cp437ToUtf8(const std::string& bytes);

}  // namespace korva
