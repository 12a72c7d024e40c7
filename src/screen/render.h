#pragma once
// The grid as text, for tests and diagnostics: CP437 shown as UTF-8.
#include <string>

namespace korva {

std::string ScreenRowText(int row);                 // the 80 cells of a row
std::string ScreenSpanText(int row, int col, int length);
std::string ScreenPicture();                        // 25 lines joined by '\n'
// One character a cell: the attribute byte as two hex digits would be too wide, so a
// row of attributes is shown as the hex byte of each cell separated by blanks.
std::string AttrRowText(int row, int col, int length);

}  // namespace korva
