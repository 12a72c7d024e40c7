#pragma once
// Draws a laid-out printer page on a cairo surface: text in DejaVu Sans Mono at 10
// characters per inch, the graphics characters (box lines, blocks, shades) as line
// segments and fills so that frames join as the printer's do. Under the line drawings
// their characters are also set as white text, so that the page's text can be copied
// and searched with the frames in place.
#include <cairo.h>

#include "printer/escp_layout.h"

namespace korva {

constexpr double kEscpCellWidthPt = 72.0 / 10;   // 10 characters per inch
constexpr double kEscpLineHeightPt = 72.0 / 6;   // 6 lines per inch
constexpr double kEscpTopMarginPt = 36;          // the paper's top of form, half an inch down

// Printer lines that fit a page of that height, above a bottom margin as wide as the top.
int EscpLinesPerPage(double pageHeightPt);

// Draws the page on cr (one PDF page; the caller shows it), the 80 columns centred across
// a page pageWidthPt wide.
void DrawPrintedPage(cairo_t* cr, const PrintedPage& page, double pageWidthPt);

}  // namespace korva
