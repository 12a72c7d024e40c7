#include "printer/graph_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>


namespace korva {

namespace {

// Beyond this a value (mils or inches) is not a machine's: the page says so rather than
// draw a picture of rounding noise.
constexpr double kLargestDrawn = 1e9;

double FrontX(const AlignmentGraph& g) { return g.d1 + g.d2; }
double RearX(const AlignmentGraph& g) { return g.d1 + g.d2 + g.d3; }

bool Drawable(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestDrawn; }

FootArrow ArrowAt(double x, const GraphLine& measured, double move, const std::string& label) {
  FootArrow arrow;
  arrow.x = x;
  arrow.fromMils = measured.At(x);
  arrow.toMils = arrow.fromMils + move;
  arrow.up = move > 0;
  arrow.label = label;
  return arrow;
}

}  // namespace

std::vector<double> GraphAxis::Ticks() const {
  std::vector<double> ticks;
  if (!(step > 0) || !(high >= low)) return ticks;
  // The slack of 1e-9 of a step keeps an end tick that rounding puts just outside; the cap of 100
  // bounds the list whatever the step.
  for (double n = std::ceil(low / step - 1e-9); n * step <= high + step * 1e-9 && ticks.size() < 100; ++n)
    ticks.push_back(n * step == 0 ? 0 : n * step);
  return ticks;
}

std::string GraphAxis::Label(double value) const {
  // Steps of 2.5 need one decimal more than their power of ten.
  int decimals = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  // Step 0.25 starts with 1 decimal and scales to 2.5, not whole, so it gets 2; step 20 starts at
  // -1, which the clamp lifts to 0.
  const double scaled = step * std::pow(10.0, decimals);
  if (std::fabs(scaled - std::round(scaled)) > 1e-6) ++decimals;
  decimals = std::clamp(decimals, 0, 6);
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string label = text;
  if (label.find_first_not_of("-0.") == std::string::npos && label.front() == '-') label.erase(0, 1);
  return label;
}

GraphAxis RoundAxis(double low, double high, double margin, int maxTicks) {
  if (!(high > low)) {
    low -= 1;
    high += 1;
  }
  const double room = (high - low) * margin;
  GraphAxis axis;
  axis.low = low - room;
  axis.high = high + room;
  const double span = axis.high - axis.low;
  const int most = std::max(maxTicks, 2);
  double power = std::pow(10.0, std::floor(std::log10(span / most)));
  // For 0 to 20 with margin 0.04 and 10 ticks, the span is 21.6 and power 1: steps 1 and 2 give
  // 21.6 and 10.8 intervals, 2.5 gives 8.64 and is taken. With a NaN or infinite span no step
  // would pass and the loop would not end.
  for (;;) {
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
      axis.step = factor * power;
      if (span / axis.step <= most) return axis;
    }
    power *= 10;
  }
}

std::string GraphProblem(const AlignmentGraph& g) {
  if (g.rimFace && (!(g.d2 > 0) || !(g.d3 > 0))) return "D2 and D3 must each be more than 0";
  if (!g.rimFace && (!(g.d1 > 0) || !(g.d2 > 0) || !(g.d3 > 0))) return "D1, D2 and D3 must each be more than 0";
  bool drawable = Drawable(RearX(g));
  for (const GraphPlane* plane : {&g.vertical, &g.horizontal}) {
    for (const GraphLine* line : {&plane->measured, &plane->target}) {
      for (double x : {0.0, g.d1, FrontX(g), RearX(g)}) drawable = drawable && Drawable(line->At(x));
    }
    drawable = drawable && Drawable(plane->frontMove) && Drawable(plane->rearMove);
    drawable = drawable && Drawable(plane->measured.At(FrontX(g)) + plane->frontMove);
    drawable = drawable && Drawable(plane->measured.At(RearX(g)) + plane->rearMove);
    if (g.footLocked) {
      drawable = drawable && Drawable(g.stationaryOutboard);
      for (double x : {g.stationaryOutboard, 0.0, RearX(g)}) drawable = drawable && Drawable(FinalMils(*plane, x));
      for (const FootArrow& arrow : FootLockArrows(g, *plane)) drawable = drawable && Drawable(arrow.toMils);
    }
  }
  return drawable ? "" : "the values are too large to draw";
}

GraphAxis DistanceAxis(const AlignmentGraph& g) {
  return RoundAxis(g.footLocked ? g.stationaryOutboard : 0, RearX(g), 0.04, 10);
}

GraphAxis MilsAxis(const AlignmentGraph& g) {
  double low = 0, high = 0;
  auto take = [&](double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  };
  for (const GraphPlane* plane : {&g.vertical, &g.horizontal}) {
    for (double x : {0.0, g.d1, FrontX(g), RearX(g)}) {
      take(plane->measured.At(x));
      if (plane->hasTarget) take(plane->target.At(x));
    }
    take(FrontFootArrow(g, *plane).toMils);
    take(RearFootArrow(g, *plane).toMils);
    if (g.footLocked) {
      for (double x : {g.stationaryOutboard, 0.0, g.d1, RearX(g)}) {
        take(FinalMils(*plane, x));
        take(plane->measured.At(x));
      }
      for (const FootArrow& arrow : FootLockArrows(g, *plane)) take(arrow.toMils);
    }
  }
  // Less than a mil (0.02 mm) either way would make rounding noise look like misalignment.
  const double least = g.smallestSpan;
  low = std::min(low, -least);
  high = std::max(high, least);
  return RoundAxis(low, high, 0.12, 8);
}

FootArrow FrontFootArrow(const AlignmentGraph& g, const GraphPlane& plane) {
  return ArrowAt(FrontX(g), plane.measured, plane.frontMove, plane.frontMoveLabel);
}

FootArrow RearFootArrow(const AlignmentGraph& g, const GraphPlane& plane) {
  return ArrowAt(RearX(g), plane.measured, plane.rearMove, plane.rearMoveLabel);
}

double FootPairX(const AlignmentGraph& g, int pair) {
  switch (pair) {
    case 0: return g.stationaryOutboard;
    case 1: return g.stationaryInboard;
    case 2: return FrontX(g);
    default: return RearX(g);
  }
}

double FootPairNow(const AlignmentGraph& g, const GraphPlane& plane, int pair) {
  return pair < 2 ? 0 : plane.measured.At(FootPairX(g, pair));
}

std::vector<FootArrow> FootLockArrows(const AlignmentGraph& g, const GraphPlane& plane) {
  std::vector<FootArrow> arrows;
  for (int pair = 0; pair < 4; ++pair) {
    if (plane.locked[static_cast<std::size_t>(pair)]) continue;
    const GraphLine now{FootPairNow(g, plane, pair), 0};
    const auto at = static_cast<std::size_t>(pair);
    arrows.push_back(ArrowAt(FootPairX(g, pair), now, plane.lockedMove[at], plane.lockedMoveLabel[at]));
  }
  return arrows;
}

double FinalMils(const GraphPlane& plane, double x) {
  // x = 0 counts as stationary and gets no target; DrawFootLock adds the target there itself to
  // start the moveable line.
  const double target = x > 0 && plane.hasTarget ? plane.target.At(x) : 0;
  return plane.finalLine.At(x) + target;
}

}  // namespace korva
