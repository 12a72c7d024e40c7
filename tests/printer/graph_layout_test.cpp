// The graph's numbers: round axes that hold every value, tick labels, and the jobs that
// cannot be drawn.
#include <gtest/gtest.h>

#include <limits>

#include "printer/graph_layout.h"

namespace korva::test {
namespace {

TEST(GraphLayoutTest, AxesAreRoundAndHoldTheirRange) {
  struct Case {
    double low, high, margin;
    int maxTicks;
    double step;
  };
  const Case cases[] = {
      {0, 38, 0.04, 10, 5},  {-12.6, 1, 0.12, 8, 2.5}, {-1, 1, 0.12, 8, 0.5},
      {0, 0, 0, 8, 0.25},    {-3000, 250, 0.1, 8, 500}, {0, 0.07, 0, 8, 0.01},
  };
  for (const Case& c : cases) {
    const GraphAxis axis = RoundAxis(c.low, c.high, c.margin, c.maxTicks);
    SCOPED_TRACE(testing::Message() << c.low << " to " << c.high);
    EXPECT_DOUBLE_EQ(axis.step, c.step);
    EXPECT_LE(axis.low, c.low);
    EXPECT_GE(axis.high, c.high);
    const std::vector<double> ticks = axis.Ticks();
    ASSERT_FALSE(ticks.empty());
    // One more than maxTicks is allowed, since n steps have n + 1 ends.
    EXPECT_LE(ticks.size(), static_cast<std::size_t>(c.maxTicks) + 1);
    EXPECT_GE(ticks.front(), axis.low);
    EXPECT_LE(ticks.back(), axis.high);
  }
}

TEST(GraphLayoutTest, TickLabelsHaveTheDecimalsOfTheirStep) {
  // The fields are low, high and step. The step alone sets the decimals: 2.5 gives one, 5 none and
  // 0.05 two, whatever the value labelled.
  const GraphAxis quarter{-3, 3, 2.5}, whole{0, 40, 5}, small{0, 1, 0.05};
  EXPECT_EQ(quarter.Label(-2.5), "-2.5");
  EXPECT_EQ(quarter.Label(0), "0.0");
  EXPECT_EQ(quarter.Label(-0.0), "0.0");
  EXPECT_EQ(whole.Label(35), "35");
  EXPECT_EQ(small.Label(0.15), "0.15");
  EXPECT_EQ(small.Label(-1e-17), "0.00");  // rounding noise never shows a minus
}

TEST(GraphLayoutTest, JobsThatCannotBeDrawnSayWhy) {
  AlignmentGraph good;
  good.d1 = 10, good.d2 = 8, good.d3 = 20;
  EXPECT_EQ(GraphProblem(good), "");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  AlignmentGraph noD1 = good, noD3 = good, nanD2 = good, huge = good, nanMove = good;
  noD1.d1 = 0;  // after F2 on a result screen
  noD3.d3 = -1;
  nanD2.d2 = nan;
  huge.vertical.measured.perInch = 1e300;
  nanMove.horizontal.rearMove = nan;
  for (const AlignmentGraph* g : {&noD1, &noD3, &nanD2}) EXPECT_EQ(GraphProblem(*g), "D1, D2 and D3 must each be more than 0");
  for (const AlignmentGraph* g : {&huge, &nanMove}) EXPECT_EQ(GraphProblem(*g), "the values are too large to draw");
  // A rim-and-face job has no D1: both dials read at x = 0.
  AlignmentGraph rimFace = noD1, rimFaceNoD2 = noD1;
  rimFace.rimFace = rimFaceNoD2.rimFace = true;
  rimFaceNoD2.d2 = 0;
  EXPECT_EQ(GraphProblem(rimFace), "");
  EXPECT_EQ(GraphProblem(rimFaceNoD2), "D2 and D3 must each be more than 0");
}

TEST(GraphLayoutTest, OneMilsAxisHoldsBothPlanesAndEveryArrow) {
  AlignmentGraph g;
  g.d1 = 10, g.d2 = 8, g.d3 = 20;
  g.vertical.measured = {-5, -0.2};  // -12.6 at the rear foot
  g.vertical.frontMove = 8.6, g.vertical.rearMove = 12.6;
  g.horizontal.measured = {1, 0};
  g.horizontal.frontMove = 30, g.horizontal.rearMove = -1;  // a tip at 31 mils
  g.horizontal.hasTarget = true;
  g.horizontal.target = {-20, 0};
  const GraphAxis axis = MilsAxis(g);
  EXPECT_LE(axis.low, -20);
  EXPECT_GE(axis.high, 31);
  const GraphAxis distance = DistanceAxis(g);
  EXPECT_LT(distance.low, 0);
  EXPECT_GT(distance.high, 38);
  GraphPlane still;
  still.frontMoveLabel = "0";
  const FootArrow zero = FrontFootArrow(g, still);
  EXPECT_FALSE(zero.up);  // a move of 0 points down, as on the result screens
  EXPECT_EQ(zero.label, "0");  // the amount as it was given
}

}  // namespace
}  // namespace korva::test
