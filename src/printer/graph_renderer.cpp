#include "printer/graph_renderer.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "job/cp437.h"
#include "printer/graph_layout.h"
#include "printer/text_page_renderer.h"

namespace korva {

namespace {

constexpr const char* kLabelFont = "DejaVu Sans";
constexpr double kHeadingRows = 10;  // the heading frame takes the page's rows 2 to 9
constexpr double kLegendHeight = 30;
constexpr double kTitleHeight = 16;
constexpr double kStationRowHeight = 10;
constexpr double kBelowPlot = 34;   // tick labels and the axis title
constexpr double kBetweenPlanes = 12;
constexpr double kTickLabelWidth = 34;
constexpr double kArrowHead = 7;

struct Colour {
  double r, g, b;
};
constexpr Colour kInk{0, 0, 0};
constexpr Colour kMeasured{0.05, 0.2, 0.55};
constexpr Colour kTarget{0.1, 0.45, 0.15};
constexpr Colour kMove{0.72, 0.05, 0.05};
constexpr Colour kGrid{0.82, 0.82, 0.82};
constexpr Colour kStation{0.45, 0.45, 0.45};
constexpr Colour kCoupling{0.92, 0.92, 0.92};
constexpr Colour kFinal{0.85, 0.45, 0.0};

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// The left and right of the report's frames (the centres of columns 10 and 79).
double FrameLeft(double pageWidthPt) {
  return (pageWidthPt - kPageColumns * kCellWidthPt) / 2 + 9.5 * kCellWidthPt;
}
double FrameRight(double pageWidthPt) {
  return (pageWidthPt - kPageColumns * kCellWidthPt) / 2 + 78.5 * kCellWidthPt;
}

double PlanesTop() { return kTopMarginPt + kHeadingRows * kLineHeightPt + 10; }

constexpr double kAboveNotes = 6;

// The notes stand under the heading's frame (its borders in columns 9 and 78), from the
// column after its left border to its right edge: a longer line is wrapped at a blank,
// its rest indented.
constexpr int kNotesColumn = 10;
constexpr std::size_t kNotesWidth = 69;

std::vector<std::string> NoteLines(const AlignmentGraph& g) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < g.notes.size();) {
    const std::size_t end = std::min(g.notes.find('\n', start), g.notes.size());
    std::string line = g.notes.substr(start, end - start);
    while (line.size() > kNotesWidth) {
      std::size_t cut = line.rfind(' ', kNotesWidth);
      if (cut == std::string::npos || cut <= 2) cut = kNotesWidth;  // one word too long: cut it
      lines.push_back(line.substr(0, cut));
      line = "  " + line.substr(line[cut] == ' ' ? cut + 1 : cut);
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The notes stand in the page's own lines, the last of them just above the legend.
int NotesFirstRow(const AlignmentGraph& g, double pageHeightPt) {
  const int end = static_cast<int>((pageHeightPt - 2 * kTopMarginPt - kLegendHeight) / kLineHeightPt);
  return end - static_cast<int>(NoteLines(g).size());
}

double PlanesBottom(const AlignmentGraph& g, double pageHeightPt) {
  if (g.notes.empty()) return pageHeightPt - kTopMarginPt - kLegendHeight;
  return kTopMarginPt + NotesFirstRow(g, pageHeightPt) * kLineHeightPt - kAboveNotes;
}

double PlaneBlockHeight(const AlignmentGraph& g, double pageHeightPt) {
  const double room = PlanesBottom(g, pageHeightPt) - PlanesTop();
  return std::max((room - kBetweenPlanes) / 2, 120.0);
}

enum class Align { Left, Centre, Right };

void Font(cairo_t* cr, double size, bool bold = false) {
  cairo_select_font_face(cr, kLabelFont, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// Text with its baseline at y, placed at x by align; answers its left and right.
std::pair<double, double> Text(cairo_t* cr, double x, double y, const std::string& text, Align align) {
  const double width = TextWidth(cr, text);
  const double left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
  cairo_move_to(cr, left, y);
  cairo_show_text(cr, text.c_str());
  return {left, left + width};
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

void Stroke(cairo_t* cr, Colour colour, double width, std::vector<double> dashes = {}) {
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

const std::vector<double> kCentreLineDashes{9, 2.5, 1.5, 2.5};  // a drawing's centre line
const std::vector<double> kTargetDashes{5, 3};
const std::vector<double> kStationDashes{1.2, 2};
const std::vector<double> kFinalDashes{7, 2.5};

// ---- The heading: the report's own header frame, with the project ----------------------

void PutText(PrintedPage& page, int row, int col, const std::string& cp437, int lastCol = kPageColumns - 1) {
  for (char code : cp437) {
    if (col > lastCol) break;
    page.cells.push_back({row, col++, static_cast<std::uint8_t>(code)});
  }
}

// The report's header frame, the same lines in the same columns, with the page's own
// title under the program name.
void DrawHeading(cairo_t* cr, const AlignmentGraph& g, double pageWidthPt) {
  PrintedPage page;
  // The right-hand texts one column right of the report's, so that a 25-character project
  // keeps a blank before "DATE:"; each text is cut before it would reach the next.
  constexpr int kFirst = 2, kLast = 9, kLeft = 9, kRight = 78, kMiddle = 45;
  PutText(page, kFirst, kLeft, "\xDA" + std::string(68, '\xC4') + "\xBF");
  for (int row = kFirst + 1; row < kLast; ++row) {
    PutText(page, row, kLeft, "\xB3");
    PutText(page, row, kRight, "\xB3");
  }
  PutText(page, kLast, kLeft, "\xC0" + std::string(68, '\xC4') + "\xD9");
  PutText(page, 3, 20, g.rimFace ? "KORVA, Rim and Face Shaft Alignment" : "KORVA, Reverse Indicator Shaft Alignment");
  PutText(page, 4, 20, "Alignment Graphs");
  const std::pair<std::string, std::string> lines[] = {{"COMP:  " + g.company, "STAT:  " + g.stationary},
                                                       {"ENGR:  " + g.engineer, "MOVE:  " + g.moveable},
                                                       {"PROJ:  " + g.project, "DATE:  " + g.date}};
  int row = 6;
  for (const auto& [leftText, rightText] : lines) {
    PutText(page, row, 12, leftText, kMiddle - 2);
    PutText(page, row++, kMiddle, rightText, kRight - 1);
  }
  DrawPrintedPage(cr, page, pageWidthPt);
}

// ---- The notes under the graphs, in the report's type ------------------------------------

void DrawNotes(cairo_t* cr, const AlignmentGraph& g, double pageWidthPt, double pageHeightPt) {
  if (g.notes.empty()) return;
  PrintedPage page;
  int row = NotesFirstRow(g, pageHeightPt);
  for (const std::string& line : NoteLines(g)) {
    PutText(page, row++, kNotesColumn, line, kNotesColumn + static_cast<int>(kNotesWidth) - 1);
  }
  DrawPrintedPage(cr, page, pageWidthPt);
}

// ---- One plane --------------------------------------------------------------------------

struct Station {
  double x;
  std::string label;
};

// The dial planes and feet named above the plot, on a second row where they would meet.
void DrawStationLabels(cairo_t* cr, const GraphPlot& plot, const std::vector<Station>& stations) {
  Font(cr, 7.5);
  SetColour(cr, kStation);
  std::array<double, 2> rowEnd{-1e9, -1e9};  // next to the plot, and the row above it
  for (const Station& s : stations) {
    const double width = TextWidth(cr, s.label);
    // Centred over its line, but not past the plot's right edge.
    const double left = std::min(plot.X(s.x) - width / 2, plot.left + plot.width - width);
    const std::size_t row = left > rowEnd[0] + 4 || left <= rowEnd[1] + 4 ? 0 : 1;
    Text(cr, left, plot.top - 3 - static_cast<double>(row) * kStationRowHeight, s.label, Align::Left);
    rowEnd[row] = left + width;
  }
}

void DrawArrow(cairo_t* cr, const GraphPlot& plot, const FootArrow& arrow) {
  const double x = plot.X(arrow.x), from = plot.Y(arrow.fromMils), to = plot.Y(arrow.toMils);
  const double towards = arrow.up ? -1 : 1;  // page y grows downwards
  // The shaft stops at the head's base, so that the tip stays sharp.
  const double base = to - towards * kArrowHead;
  if ((base - from) * towards > 0) {
    Line(cr, x, from, x, base);
    Stroke(cr, kMove, 1.6);
  }
  SetColour(cr, kMove);
  cairo_move_to(cr, x, to);
  cairo_line_to(cr, x - kArrowHead * 0.42, base);
  cairo_line_to(cr, x + kArrowHead * 0.42, base);
  cairo_close_path(cr);
  cairo_fill(cr);

  // The amount beyond the tip, on a white ground so that no line runs through it.
  Font(cr, 9, true);
  const double width = TextWidth(cr, arrow.label);
  const double baseline = arrow.up ? to - 4 : to + 4 + 9 * 0.76;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x - width / 2 - 2, baseline - 9 * 0.76 - 1.5, width + 4, 9 * 0.76 + 3.5);
  cairo_fill(cr);
  SetColour(cr, kMove);
  Text(cr, x, baseline, arrow.label, Align::Centre);
}

// A foot lock: the final line of the stationary shaft from its outboard feet to the
// moveable dial, and of the moveable one (the same line when there is no target) on to the
// rear feet; each locked pair marked where it stays; the arrows of the pairs that move.
void DrawFootLock(cairo_t* cr, const AlignmentGraph& g, const GraphPlane& plane, const GraphPlot& plot) {
  const double rear = g.d1 + g.d2 + g.d3;
  Line(cr, plot.X(g.stationaryOutboard), plot.Y(FinalMils(plane, g.stationaryOutboard)), plot.X(0),
       plot.Y(FinalMils(plane, 0)));
  Line(cr, plot.X(0), plot.Y(plane.finalLine.At(0) + (plane.hasTarget ? plane.target.At(0) : 0)), plot.X(rear),
       plot.Y(FinalMils(plane, rear)));
  Stroke(cr, kFinal, 1.6, kFinalDashes);
  for (int pair = 0; pair < 4; ++pair) {
    if (!plane.locked[static_cast<std::size_t>(pair)]) continue;
    const double x = plot.X(FootPairX(g, pair)), y = plot.Y(FootPairNow(g, plane, pair));
    SetColour(cr, kInk);
    cairo_rectangle(cr, x - 3.5, y - 3.5, 7, 7);
    cairo_fill(cr);
    // The word under the mark, on a white ground so that no line runs through it.
    Font(cr, 7.5, true);
    const double width = TextWidth(cr, "LOCKED");
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x - width / 2 - 1.5, y + 13 - 7.5 * 0.76 - 1, width + 3, 7.5 * 0.76 + 3);
    cairo_fill(cr);
    SetColour(cr, kInk);
    Text(cr, x, y + 13, "LOCKED", Align::Centre);
  }
  for (const FootArrow& arrow : FootLockArrows(g, plane)) DrawArrow(cr, plot, arrow);
}

void DrawPlane(cairo_t* cr, const AlignmentGraph& g, const GraphPlane& plane, const GraphPlot& plot,
               const std::string& title) {
  const GraphAxis xAxis = DistanceAxis(g), yAxis = MilsAxis(g);
  const double front = g.d1 + g.d2, rear = g.d1 + g.d2 + g.d3;
  const double right = plot.left + plot.width, bottom = plot.top + plot.height;

  SetColour(cr, kInk);
  Font(cr, 10, true);
  const double titleRight =
      Text(cr, plot.left - kTickLabelWidth, plot.top - 2 * kStationRowHeight - 6, title, Align::Left).second;
  std::vector<Station> stations{{0, "STAT dial"}, {g.d1, "MOVE dial"}, {front, "Front foot"}, {rear, "Rear foot"}};
  if (g.rimFace) stations = {{0, "RIM and FACE dials"}, {front, "Front foot"}, {rear, "Rear foot"}};
  if (g.footLocked) {
    stations.insert(stations.begin(), {{g.stationaryOutboard, "Outboard feet"}, {g.stationaryInboard, "Inboard feet"}});
  }
  DrawStationLabels(cr, plot, stations);
  if (!plane.plannedNote.empty()) {
    // Right of the title, never over it: smaller type where it is long, cut where even
    // that leaves no room.
    constexpr double kGap = 12, kSmallest = 5.5;
    const double room = plot.left + plot.width - titleRight - kGap;
    double size = 7.5;
    Font(cr, size);
    while (size > kSmallest && TextWidth(cr, plane.plannedNote) > room) Font(cr, size -= 0.5);
    std::string note = plane.plannedNote;
    if (TextWidth(cr, note) > room) {
      // Whole UTF-8 characters only.
      while (!note.empty() && TextWidth(cr, note + "...") > room) {
        // The last character: its continuation bytes, then its first byte.
        while (!note.empty() && (static_cast<unsigned char>(note.back()) & 0xC0) == 0x80) note.pop_back();
        if (!note.empty()) note.pop_back();
      }
      note += "...";
    }
    SetColour(cr, kInk);
    Text(cr, plot.left + plot.width, plot.top - 2 * kStationRowHeight - 6, note, Align::Right);
  }

  cairo_save(cr);
  cairo_rectangle(cr, plot.left, plot.top, plot.width, plot.height);
  cairo_clip(cr);
  // The coupling between the two dial planes, then the grid.
  SetColour(cr, kCoupling);
  cairo_rectangle(cr, plot.X(0), plot.top, plot.X(g.d1) - plot.X(0), plot.height);
  cairo_fill(cr);
  for (double tick : yAxis.Ticks()) Line(cr, plot.left, plot.Y(tick), right, plot.Y(tick));
  for (double tick : xAxis.Ticks()) Line(cr, plot.X(tick), plot.top, plot.X(tick), bottom);
  Stroke(cr, kGrid, 0.4);
  for (double x : {0.0, g.d1, front, rear}) Line(cr, plot.X(x), plot.top, plot.X(x), bottom);
  if (g.footLocked)
    for (double x : {g.stationaryOutboard, g.stationaryInboard}) Line(cr, plot.X(x), plot.top, plot.X(x), bottom);
  Stroke(cr, kStation, 0.7, kStationDashes);
  Font(cr, 7.5);
  SetColour(cr, kStation);
  if (!g.rimFace) Text(cr, (plot.X(0) + plot.X(g.d1)) / 2, bottom - 4, "Coupling", Align::Centre);
  // The feet, standing on the bottom of the plot.
  std::vector<double> feet{front, rear};
  if (g.footLocked) feet.insert(feet.begin(), {g.stationaryOutboard, g.stationaryInboard});
  for (double x : feet) {
    cairo_move_to(cr, plot.X(x), bottom - 7);
    cairo_line_to(cr, plot.X(x) - 5, bottom);
    cairo_line_to(cr, plot.X(x) + 5, bottom);
    cairo_close_path(cr);
  }
  SetColour(cr, kStation);
  cairo_fill(cr);

  // The stationary centre line is the zero line, across the whole plot.
  Line(cr, plot.left, plot.Y(0), right, plot.Y(0));
  Stroke(cr, kInk, 0.9, kCentreLineDashes);
  if (plane.hasTarget) {
    Line(cr, plot.X(0), plot.Y(plane.target.At(0)), plot.X(rear), plot.Y(plane.target.At(rear)));
    Stroke(cr, kTarget, 1.1, kTargetDashes);
  }
  Line(cr, plot.X(0), plot.Y(plane.measured.At(0)), plot.X(rear), plot.Y(plane.measured.At(rear)));
  Stroke(cr, kMeasured, 1.8);
  // The two values the dials gave: the line's height at each dial plane.
  SetColour(cr, kMeasured);
  for (double x : {0.0, g.d1}) {
    cairo_arc(cr, plot.X(x), plot.Y(plane.measured.At(x)), 2.4, 0, 6.2832);
    cairo_fill(cr);
  }
  if (g.footLocked) {
    DrawFootLock(cr, g, plane, plot);
  } else {
    DrawArrow(cr, plot, FrontFootArrow(g, plane));
    DrawArrow(cr, plot, RearFootArrow(g, plane));
  }
  cairo_restore(cr);

  cairo_rectangle(cr, plot.left, plot.top, plot.width, plot.height);
  Stroke(cr, kInk, 0.8);
  Font(cr, 7.5);
  SetColour(cr, kInk);
  for (double tick : yAxis.Ticks()) {
    Text(cr, plot.left - 4, plot.Y(tick) + 2.7, yAxis.Label(tick), Align::Right);
    Line(cr, plot.left - 2.5, plot.Y(tick), plot.left, plot.Y(tick));
  }
  for (double tick : xAxis.Ticks()) {
    Text(cr, plot.X(tick), bottom + 10, xAxis.Label(tick), Align::Centre);
    Line(cr, plot.X(tick), bottom, plot.X(tick), bottom + 2.5);
  }
  Stroke(cr, kInk, 0.6);
  Font(cr, 8);
  Text(cr, plot.left + plot.width / 2, bottom + 23, g.distanceAxisTitle, Align::Centre);
}

// ---- The legend -------------------------------------------------------------------------

void DrawLegend(cairo_t* cr, const AlignmentGraph& g, double left, double right, double top) {
  struct Entry {
    const char* text;
    Colour colour;
    double width;
    const std::vector<double>* dashes;
    bool arrow = false;
  };
  std::vector<Entry> entries{{"Stationary centre line", kInk, 0.9, &kCentreLineDashes},
                             {"Moveable centre line, as measured", kMeasured, 1.8, nullptr}};
  if (g.vertical.hasTarget || g.horizontal.hasTarget) entries.push_back({"Target", kTarget, 1.1, &kTargetDashes});
  if (g.footLocked) entries.push_back({"Final centre line, feet locked", kFinal, 1.6, &kFinalDashes});
  entries.push_back({g.moveLegend.c_str(), kMove, 1.6, nullptr, true});

  constexpr double kSample = 20, kGap = 5, kBetween = 14;
  // One row as wide as the plots at most: the type gets smaller where the paper is narrow.
  double total = 0;
  for (double size = 8; size >= 6; size -= 0.25) {
    Font(cr, size);
    total = -kBetween;
    for (const Entry& e : entries) total += kSample + kGap + TextWidth(cr, e.text) + kBetween;
    if (total <= right - left) break;
  }
  double x = left + (right - left - total) / 2;
  const double y = top + kLegendHeight / 2;
  for (const Entry& e : entries) {
    if (e.arrow) {  // a small arrow pointing up
      Line(cr, x + kSample / 2, y + 5, x + kSample / 2, y - 1);
      Stroke(cr, e.colour, e.width);
      cairo_move_to(cr, x + kSample / 2, y - 5);
      cairo_line_to(cr, x + kSample / 2 - 2.5, y);
      cairo_line_to(cr, x + kSample / 2 + 2.5, y);
      cairo_close_path(cr);
      cairo_fill(cr);
    } else {
      Line(cr, x, y, x + kSample, y);
      Stroke(cr, e.colour, e.width, e.dashes != nullptr ? *e.dashes : std::vector<double>{});
    }
    x += kSample + kGap;
    SetColour(cr, kInk);
    x = Text(cr, x, y + 2.8, e.text, Align::Left).second + kBetween;
  }
}

}  // namespace

GraphPlot GraphPlotOf(const AlignmentGraph& graph, GraphPlaneKind plane, double pageWidthPt, double pageHeightPt) {
  const double block = PlaneBlockHeight(graph, pageHeightPt);
  GraphPlot plot;
  plot.left = FrameLeft(pageWidthPt) + kTickLabelWidth;
  plot.width = FrameRight(pageWidthPt) - plot.left;
  plot.top = PlanesTop() + (plane == GraphPlaneKind::Vertical ? 0 : block + kBetweenPlanes) + kTitleHeight +
             2 * kStationRowHeight;
  plot.height = block - kTitleHeight - 2 * kStationRowHeight - kBelowPlot;
  const GraphAxis x = DistanceAxis(graph), y = MilsAxis(graph);
  plot.xLow = x.low;
  plot.xHigh = x.high;
  plot.yLow = y.low;
  plot.yHigh = y.high;
  return plot;
}

void DrawGraphPage(cairo_t* cr, const AlignmentGraph& graph, double pageWidthPt, double pageHeightPt) {
  cairo_save(cr);
  DrawHeading(cr, graph, pageWidthPt);
  DrawNotes(cr, graph, pageWidthPt, pageHeightPt);
  const double left = FrameLeft(pageWidthPt), right = FrameRight(pageWidthPt);
  const std::string problem = GraphProblem(graph);
  if (!problem.empty()) {
    SetColour(cr, kInk);
    Font(cr, 10);
    Text(cr, (left + right) / 2, PlanesTop() + 40, "No alignment graph: " + problem + ".", Align::Centre);
    cairo_restore(cr);
    return;
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  DrawPlane(cr, graph, graph.vertical, GraphPlotOf(graph, GraphPlaneKind::Vertical, pageWidthPt, pageHeightPt),
            graph.verticalTitle);
  DrawPlane(cr, graph, graph.horizontal, GraphPlotOf(graph, GraphPlaneKind::Horizontal, pageWidthPt, pageHeightPt),
            graph.horizontalTitle);
  DrawLegend(cr, graph, left, right, pageHeightPt - kTopMarginPt - kLegendHeight);
  cairo_restore(cr);
}

}  // namespace korva
