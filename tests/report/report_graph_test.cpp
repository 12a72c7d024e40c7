// The job's alignment graph: the example job's arrows, each move taking the measured
// centre line to the target at its foot under every criterion, and the print handing the
// graph to the printer.
#include <gtest/gtest.h>

#include <array>

#include "compute/compute_pass.h"
#include "printer/graph_layout.h"
#include "report/print_page.h"
#include "report/report_graph.h"
#include "report_fixture.h"
#include "support/exact_values.h"

namespace korva::test {
namespace {

using Dial = std::array<double, 4>;  // top, right, bottom, left

class ReportGraphTest : public ReportTest {
 protected:
  // The example job's readings (D1 10, D2 8, D3 20), computed.
  void ExampleJob(int criterion, const Dial& desiredStationary = {}, const Dial& desiredMoveable = {},
                  double sag = 0, double frontOffset = 0, double rearOffset = 0) {
    AlignmentJob& job = program.state.job;
    job.alignmentCriteria = criterion;
    job.d1CouplingSpan = "10";
    job.d2HubToFrontFoot = "8";
    job.d3FootToFoot = "20";
    job.actualReading[stationary] = {"0", "-6", "-10", "-4"};
    job.actualReading[moveable] = {"0", "8", "14", "6"};
    job.desiredReading[stationary] = TypedOf(desiredStationary);
    job.desiredReading[moveable] = TypedOf(desiredMoveable);
    job.bracketSag = TypedOf(sag);
    job.frontFootOffset = TypedOf(frontOffset);
    job.rearFootOffset = TypedOf(rearOffset);
    ComputePass(program.state.job);
  }
};

TEST_F(ReportGraphTest, ExampleJobArrowsUpNineAndThirteenAndDownOneAndOne) {
  ExampleJob(1);
  const AlignmentGraph graph = PagesOfJob(program.state.job).graph;
  struct Expected {
    const GraphPlane* plane;
    bool front;
    bool up;
    const char* label;
    double fromMils;
  };
  const Expected cases[] = {
      {&graph.vertical, true, true, "9", -8.6},     // the shaft 8.6 mils low at the front foot
      {&graph.vertical, false, true, "13", -12.6},  // and 12.6 low at the rear
      {&graph.horizontal, true, false, "-1", 1},    // 1 mil to the right at both feet
      {&graph.horizontal, false, false, "-1", 1},
  };
  for (const Expected& e : cases) {
    const FootArrow arrow = e.front ? FrontFootArrow(graph, *e.plane) : RearFootArrow(graph, *e.plane);
    SCOPED_TRACE(e.label);
    EXPECT_EQ(arrow.up, e.up);
    EXPECT_EQ(arrow.label, e.label);
    EXPECT_NEAR(arrow.fromMils, e.fromMils, 1e-9);
    EXPECT_NEAR(arrow.toMils, 0, 1e-9);  // onto the stationary centre line
    EXPECT_DOUBLE_EQ(arrow.x, e.front ? 18 : 38);
  }
  // The measured line goes through -V_S at the stationary dial and V_M at the moveable one.
  EXPECT_DOUBLE_EQ(graph.vertical.measured.At(0), -5);
  EXPECT_DOUBLE_EQ(graph.vertical.measured.At(10), -7);
  EXPECT_FALSE(graph.vertical.hasTarget);
  EXPECT_FALSE(graph.horizontal.hasTarget);
}

// Whatever the criterion, a foot's move takes the measured line onto the target line there.
TEST_F(ReportGraphTest, EachMoveTakesTheMeasuredLineToTheTarget) {
  const Dial desiredS{0, -1, -2, -1}, desiredM{0, 1, 2, 1};
  struct Case {
    const char* name;
    int criterion;
    Dial desiredS, desiredM;
    double sag, front, rear;
    bool verticalTarget, horizontalTarget;
  };
  const Case cases[] = {
      {"desired readings", 1, desiredS, desiredM, 0, 0, 0, true, false},
      {"desired readings, odd sides", 1, {0, -3, 0, 1}, {0, 2, 0, -2}, 0, 0, 0, false, true},
      {"sag under criterion 1, offsets ignored", 1, {}, {}, 2, 3, 5, false, false},
      {"growth and sag", 2, desiredS, desiredM, 2, 3, 5, true, false},
      {"criterion 0 uses desired readings and sag", 0, desiredS, desiredM, 2, 3, 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExampleJob(c.criterion, c.desiredS, c.desiredM, c.sag, c.front, c.rear);
    const AlignmentGraph graph = PagesOfJob(program.state.job).graph;
    EXPECT_EQ(graph.vertical.hasTarget, c.verticalTarget);
    EXPECT_EQ(graph.horizontal.hasTarget, c.horizontalTarget);
    for (const GraphPlane* plane : {&graph.vertical, &graph.horizontal}) {
      for (const FootArrow& arrow : {FrontFootArrow(graph, *plane), RearFootArrow(graph, *plane)}) {
        EXPECT_NEAR(arrow.toMils, plane->target.At(arrow.x), 1e-9) << "at x " << arrow.x;
      }
    }
  }
}

TEST_F(ReportGraphTest, EachPrintHandsItsJobsGraphToItsPrinter) {
  KnownJob(1);
  Print();
  Print();
  ASSERT_EQ(printer.graphs.size(), 2u);
  const AlignmentGraph& graph = printer.graphs.back();
  EXPECT_EQ(graph.d1, 10);
  EXPECT_EQ(graph.vertical.frontMove, 9.2);
  EXPECT_EQ(graph.horizontal.rearMove, -3.6);
  EXPECT_EQ(graph.company, "Northfield Paper Mill");
  EXPECT_EQ(graph.date, "03-14-2024");
  Print("n");
  EXPECT_EQ(printer.graphs.size(), 2u);
}

}  // namespace
}  // namespace korva::test
