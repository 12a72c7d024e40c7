#include "printer/text_page_renderer.h"

#include <array>
#include <string>

#include "job/cp437.h"

namespace korva {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr double kLineWidth = 0.8;
constexpr double kDoubleHalfGap = 1.5;  // centre line to each of a double line's strokes
// Arms of neighbouring cells overlap by this much, so that no seam shows between them.
constexpr double kOverlap = 0.3;

// The four arms of a box-drawing character, 0 none, 1 single, 2 double.
struct Arms {
  int up = 0;
  int down = 0;
  int left = 0;
  int right = 0;
};

// Code page 437 179-218, arms as up, down, left, right.
constexpr std::array<Arms, 40> kBoxArms = {{
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0},  // │ ┤ ╡ ╢ ╖
    {0, 1, 2, 0}, {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0},  // ╕ ╣ ║ ╗ ╝
    {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1},  // ╜ ╛ ┐ └ ┴
    {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2},  // ┬ ├ ─ ┼ ╞
    {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2}, {0, 2, 2, 2},  // ╟ ╚ ╔ ╩ ╦
    {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},  // ╠ ═ ╬ ╧ ╨
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},  // ╤ ╥ ╙ ╘ ╒
    {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},  // ╓ ╫ ╪ ┘ ┌
}};

bool IsBoxCode(std::uint8_t code) { return code >= 179 && code <= 218; }
bool IsBlockCode(std::uint8_t code) { return (code >= 176 && code <= 178) || (code >= 219 && code <= 223); }

// One cell's rectangle in page coordinates.
struct Cell {
  double left;
  double top;
  double right() const { return left + kCellWidthPt; }
  double bottom() const { return top + kLineHeightPt; }
  double cx() const { return left + kCellWidthPt / 2; }
  double cy() const { return top + kLineHeightPt / 2; }
};

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// The end of an arm at the cell's edge, a little past it.
struct Point {
  double x;
  double y;
};
Point ArmEnd(const Cell& c, int arm) {
  switch (arm) {
    case 0: return {c.cx(), c.top - kOverlap};
    case 1: return {c.cx(), c.bottom() + kOverlap};
    case 2: return {c.left - kOverlap, c.cy()};
    default: return {c.right() + kOverlap, c.cy()};
  }
}

// The path of the double arms: a straight line for each opposite pair, a corner through
// the centre for two neighbouring arms, a half line from the centre for a lone arm.
void DoublePath(cairo_t* cr, const Cell& c, const std::array<int, 4>& w) {
  const bool up = w[0] == 2, down = w[1] == 2, left = w[2] == 2, right = w[3] == 2;
  const int count = up + down + left + right;
  auto fromCentre = [&](int arm) {
    const Point end = ArmEnd(c, arm);
    Line(cr, c.cx(), c.cy(), end.x, end.y);
  };
  auto through = [&](int a, int b) {
    const Point p = ArmEnd(c, a), q = ArmEnd(c, b);
    Line(cr, p.x, p.y, q.x, q.y);
  };
  if (count == 2 && up != down) {  // a corner
    const Point p = ArmEnd(c, up ? 0 : 1), q = ArmEnd(c, left ? 2 : 3);
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, c.cx(), c.cy());
    cairo_line_to(cr, q.x, q.y);
    return;
  }
  if (up && down) through(0, 1);
  else if (up) fromCentre(0);
  else if (down) fromCentre(1);
  if (left && right) through(2, 3);
  else if (left) fromCentre(2);
  else if (right) fromCentre(3);
}

// A single arm runs from its edge towards the centre. Where a double line passes across
// it, it stops at the nearer stroke (or crosses, when the opposite arm is single too);
// where a double line ends in this cell it reaches the farther stroke, which closes it.
void SingleArm(cairo_t* cr, const Cell& c, const std::array<int, 4>& w, int arm) {
  const bool vertical = arm <= 1;
  const int across1 = vertical ? w[2] : w[0], across2 = vertical ? w[3] : w[1];
  const int opposite = w[static_cast<std::size_t>(arm ^ 1)];
  const int doublesAcross = (across1 == 2) + (across2 == 2);
  const double towardsEnd = (arm == 0 || arm == 2) ? -1 : 1;  // direction of the arm's edge
  double reach = -kLineWidth / 2;  // past the centre, so corners are filled
  if (doublesAcross == 2 && opposite == 0) reach = kDoubleHalfGap - kLineWidth / 2;
  else if (doublesAcross == 1) reach = -kDoubleHalfGap - kLineWidth / 2;
  const Point end = ArmEnd(c, arm);
  if (vertical) {
    Line(cr, c.cx(), c.cy() + towardsEnd * reach, end.x, end.y);
  } else {
    Line(cr, c.cx() + towardsEnd * reach, c.cy(), end.x, end.y);
  }
}

void DrawBox(cairo_t* cr, const Cell& c, const Arms& a) {
  const std::array<int, 4> w = {a.up, a.down, a.left, a.right};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  if (a.up == 2 || a.down == 2 || a.left == 2 || a.right == 2) {
    // A double line: a wide stroke with its middle taken out again.
    DoublePath(cr, c, w);
    cairo_set_line_width(cr, 2 * kDoubleHalfGap + kLineWidth);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    DoublePath(cr, c, w);
    cairo_set_line_width(cr, 2 * kDoubleHalfGap - kLineWidth);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
  }
  for (int arm = 0; arm < 4; ++arm)
    if (w[static_cast<std::size_t>(arm)] == 1) SingleArm(cr, c, w, arm);
  cairo_set_line_width(cr, kLineWidth);
  cairo_stroke(cr);
}

void DrawBlock(cairo_t* cr, const Cell& c, std::uint8_t code) {
  const double w = kCellWidthPt, h = kLineHeightPt;
  switch (code) {
    case 176: cairo_set_source_rgb(cr, 0.75, 0.75, 0.75); cairo_rectangle(cr, c.left, c.top, w, h); break;
    case 177: cairo_set_source_rgb(cr, 0.5, 0.5, 0.5); cairo_rectangle(cr, c.left, c.top, w, h); break;
    case 178: cairo_set_source_rgb(cr, 0.25, 0.25, 0.25); cairo_rectangle(cr, c.left, c.top, w, h); break;
    case 219: cairo_rectangle(cr, c.left, c.top, w, h); break;
    case 220: cairo_rectangle(cr, c.left, c.cy(), w, h / 2); break;
    case 221: cairo_rectangle(cr, c.left, c.top, w / 2, h); break;
    case 222: cairo_rectangle(cr, c.cx(), c.top, w / 2, h); break;
    default: cairo_rectangle(cr, c.left, c.top, w, h / 2); break;  // 223
  }
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
}

std::string GlyphText(std::uint8_t code) {
  if (code == 0) return Utf8Encode(U'\u25AB');  // NUL has no picture of its own: a small square
  return Utf8Encode(Cp437ToUnicode(code));
}

// The font at the size whose advance is exactly one printer column.
void SelectFont(cairo_t* cr) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "0", &extents);
  const double advance = extents.x_advance > 0 ? extents.x_advance : 6.02;
  cairo_set_font_size(cr, 10 * kCellWidthPt / advance);
}

// The baseline that centres the font's height in a printer line.
double BaselineOffset(cairo_t* cr) {
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  return (kLineHeightPt - (font.ascent + font.descent)) / 2 + font.ascent;
}

void ShowText(cairo_t* cr, const Cell& c, double baseline, const std::string& utf8) {
  cairo_move_to(cr, c.left, c.top + baseline);
  cairo_show_text(cr, utf8.c_str());
}

bool IsGraphic(const PrintedCell& p) { return IsBoxCode(p.code) || IsBlockCode(p.code); }

}  // namespace

int LinesPerPage(double pageHeightPt) {
  const int lines = static_cast<int>((pageHeightPt - 2 * kTopMarginPt) / kLineHeightPt);
  return lines > 0 ? lines : 1;
}

PrintedPage PrintedPageOf(const TextPage& lines) {
  PrintedPage page;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::string& line = lines[row];
    for (std::size_t col = 0; col < line.size() && col < static_cast<std::size_t>(kPageColumns); ++col)
      page.cells.push_back({static_cast<int>(row), static_cast<int>(col), static_cast<std::uint8_t>(line[col])});
  }
  return page;
}

void DrawPrintedPage(cairo_t* cr, const PrintedPage& page, double pageWidthPt) {
  const double left = (pageWidthPt - kPageColumns * kCellWidthPt) / 2;
  auto cellOf = [&](const PrintedCell& p) {
    return Cell{left + p.col * kCellWidthPt, kTopMarginPt + p.row * kLineHeightPt};
  };
  cairo_save(cr);

  // First the text layer of the graphics characters, white, so that everything drawn
  // afterwards lies over it.
  SelectFont(cr);
  const double baseline = BaselineOffset(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (const PrintedCell& p : page.cells)
    if (IsGraphic(p)) ShowText(cr, cellOf(p), baseline, GlyphText(p.code));

  // Then the graphics as lines and fills, and the text in runs of neighbouring cells (the
  // blanks included, so that the text copies with its spacing).
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (std::size_t i = 0; i < page.cells.size();) {
    const PrintedCell& p = page.cells[i];
    if (IsGraphic(p)) {
      if (IsBoxCode(p.code)) {
        DrawBox(cr, cellOf(p), kBoxArms[static_cast<std::size_t>(p.code - 179)]);
      } else {
        DrawBlock(cr, cellOf(p), p.code);
      }
      ++i;
      continue;
    }
    std::string run;
    std::size_t end = i;
    for (; end < page.cells.size(); ++end) {
      const PrintedCell& q = page.cells[end];
      const bool next = q.row == p.row && q.col == p.col + static_cast<int>(end - i);
      if (!next || IsGraphic(q)) break;
      run += GlyphText(q.code);
    }
    ShowText(cr, cellOf(p), baseline, run);
    i = end;
  }
  cairo_restore(cr);
}

}  // namespace korva
