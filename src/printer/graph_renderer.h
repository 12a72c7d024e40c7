#pragma once
// Draws the graph page of a print: the report's heading frame with the project, then the
// vertical and the horizontal plane, each with the stationary centre line as the zero
// line, the moveable shaft's centre line as measured, the target line where there is one,
// the dial planes, the coupling and the feet, and an arrow with the move in mils at each
// foot; a legend under them.
#include <cairo.h>

#include "printer/alignment_graph.h"

namespace korva {

// Where a plane's plot lies on the page (points from the top left) and how its values map
// onto it.
struct GraphPlot {
  double left = 0;
  double top = 0;
  double width = 1;
  double height = 1;
  double xLow = 0, xHigh = 1;  // inches at the left and right edges
  double yLow = 0, yHigh = 1;  // mils at the bottom and top edges
  double X(double inches) const { return left + (inches - xLow) / (xHigh - xLow) * width; }
  double Y(double mils) const { return top + (yHigh - mils) / (yHigh - yLow) * height; }
};

enum class GraphPlaneKind { Vertical, Horizontal };

// The plot of one plane on a page of that size.
GraphPlot GraphPlotOf(const AlignmentGraph& graph, GraphPlaneKind plane, double pageWidthPt, double pageHeightPt);

// Draws the page on cr (one PDF page; the caller shows it).
void DrawGraphPage(cairo_t* cr, const AlignmentGraph& graph, double pageWidthPt, double pageHeightPt);

}  // namespace korva
