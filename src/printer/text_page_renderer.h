#pragma once
// Draws printer text on a cairo surface as an 80-column printer lays it out at 10
// characters per inch and 6 lines per inch: text in DejaVu Sans Mono, the graphics
// characters (box lines, blocks, shades) as line segments and fills so that frames join
// as the printer's do. Under the line drawings their characters are also set as white
// text, so that the page's text can be copied and searched with the frames in place.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "printer/text_page.h"

namespace korva {

constexpr int kPageColumns = 80;
constexpr double kCellWidthPt = 72.0 / 10;   // 10 characters per inch
constexpr double kLineHeightPt = 72.0 / 6;   // 6 lines per inch
constexpr double kTopMarginPt = 36;          // the paper's top of form, half an inch down

// One code page 437 character at its place on the paper.
struct PrintedCell {
  int row = 0;  // from 0, the top of form
  int col = 0;  // from 0, the left margin
  std::uint8_t code = 0;
};

struct PrintedPage {
  std::vector<PrintedCell> cells;  // in the order drawn; later cells overprint earlier
};

// Printer lines that fit a page of that height, above a bottom margin as wide as the top.
int LinesPerPage(double pageHeightPt);

// The cells of lines of text from the top of form, each line's characters from the left
// margin, its blanks included (so that the text copies with its spacing), up to the 80th
// column.
PrintedPage PrintedPageOf(const TextPage& lines);

// Draws the page on cr (one PDF page; the caller shows it), the 80 columns centred across
// a page pageWidthPt wide.
void DrawPrintedPage(cairo_t* cr, const PrintedPage& page, double pageWidthPt);

}  // namespace korva
