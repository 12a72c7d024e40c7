#pragma once
// The numbers behind the graph page, apart from the drawing: the axes' ranges and round
// ticks, and the arrow at each foot.
#include <string>
#include <vector>

#include "printer/alignment_graph.h"

namespace korva {

struct GraphAxis {
  double low = 0;
  double high = 1;
  double step = 1;  // between ticks: 1, 2, 2.5 or 5 times a power of ten
  // The multiples of step from low to high.
  std::vector<double> Ticks() const;
  // A tick's value with as many decimals as the step needs, never "-0".
  std::string Label(double value) const;
};

// An axis over [low, high], widened by margin (a share of the span) at either end, with at
// most maxTicks ticks. A range of no width is widened to one around it.
GraphAxis RoundAxis(double low, double high, double margin, int maxTicks);

// Why the page cannot show the graph, or "" when it can: D1 to D3 must be above 0 and
// every value a finite number of a size that can be drawn.
std::string GraphProblem(const AlignmentGraph& graph);

// The distance axis: the stationary dial to the rear foot.
GraphAxis DistanceAxis(const AlignmentGraph& graph);
// One mils axis for both planes, so that they compare at a glance: the zero line, both
// centre lines from 0 to the rear foot, the targets and the arrows' tips all fit.
GraphAxis MilsAxis(const AlignmentGraph& graph);

// The move at a foot: from the measured centre line to where the move takes it. Up for
// a positive move and down otherwise (0 included), as the result screens' arrows; the
// label is the amount as the result screens show it.
struct FootArrow {
  double x = 0;
  double fromMils = 0;
  double toMils = 0;
  bool up = false;
  std::string label;
};
FootArrow FrontFootArrow(const AlignmentGraph& graph, const GraphPlane& plane);
FootArrow RearFootArrow(const AlignmentGraph& graph, const GraphPlane& plane);

// Under a foot lock: x of a foot pair (0 stationary outboard, 1 inboard, 2 moveable front,
// 3 rear); where the pair's shaft stands now (the stationary centre line, or the moveable
// one as measured); and the arrows of the pairs that move, from there by their move.
double FootPairX(const AlignmentGraph& graph, int pair);
double FootPairNow(const AlignmentGraph& graph, const GraphPlane& plane, int pair);
std::vector<FootArrow> FootLockArrows(const AlignmentGraph& graph, const GraphPlane& plane);
// Where the shaft of that place ends under the lock: the stationary one on the final line,
// the moveable one on it plus the target.
double FinalMils(const GraphPlane& plane, double x);

}  // namespace korva
