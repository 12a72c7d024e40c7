// A pass with a foot lock or a planned move on the graph page: the stationary machine's
// feet, the locked ones marked, the final line and the moves of the others; the plan and
// what it would leave in words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/compute_pass.h"
#include "printer/graph_layout.h"
#include "printer/graph_renderer.h"
#include "printer/printer_pdf.h"
#include "report/print_page.h"
#include "report_fixture.h"
#include "support/exact_values.h"
#include "support/example_job.h"
#include "support/pdf_picture.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

class ReportToolsPdfTest : public ReportTest {
 protected:
  // The example job (D1 10, D2 8, D3 20), the stationary machine's feet at 6 and 30
  // before its dial.
  void SetUp() override {
    ReportTest::SetUp();
    AlignmentJob& job = program.state.job;
    SetExampleJob(job);
    ComputePass(program.state.job);
    job.stationaryToInboardFeet = "6";
    job.stationaryFootToFoot = "24";
  }
  std::string PageText() { return CommandOutput("pdftotext -f 2 -l 2 -layout '" + path + "' -"); }
  ScratchFolder folder;
  std::string path = folder / "report.pdf";
  PdfPrinterPort pdf{path, kPaperLetter};
};

TEST_F(ReportToolsPdfTest, BothMoveablePairsLockedMoveTheStationaryFeetToTheMeasuredLine) {
  AlignmentJob& job = program.state.job;
  job.passTools = kToolFootLock;
  job.verticalLockedFirst = job.horizontalLockedFirst = 2;
  job.verticalLockedSecond = job.horizontalLockedSecond = 3;
  const AlignmentGraph graph = PagesOfJob(program.state.job).graph;
  ASSERT_TRUE(graph.footLocked);
  EXPECT_EQ(graph.stationaryOutboard, -30);
  EXPECT_DOUBLE_EQ(graph.vertical.lockedMove[1], -3.8);
  EXPECT_DOUBLE_EQ(graph.vertical.lockedMove[0], 1);
  EXPECT_EQ(FootLockArrows(graph, graph.vertical).size(), 2u);  // the two stationary pairs
  EXPECT_EQ(GraphProblem(graph), "");

  PrintTo(pdf);
  const std::string text = PageText();
  for (const char* label : {"Outboard feet", "Inboard feet", "LOCKED", "Final centre line, feet locked"})
    EXPECT_NE(text.find(label), std::string::npos) << label << " in: " << text;

  // The final line is the moveable centre line as measured, -5 - x/5, carried back over
  // the stationary machine; the inboard arrow goes down from 0 to it.
  const PagePicture page = RenderPage(folder, path, 2);
  ASSERT_GT(page.width, 0);
  constexpr int kInk = 160;
  const GraphPlot v = GraphPlotOf(graph, GraphPlaneKind::Vertical, 612, 792);
  for (double x = -20; x <= -8; x += 0.5)
    ASSERT_LT(page.Darkest(v.X(x), v.Y(-5 - x / 5), 3), kInk) << "final line at x " << x;  // across its dashes
  for (double mils = -0.5; mils > -2.5; mils -= 0.25)
    ASSERT_LT(page.Darkest(v.X(-6), v.Y(mils), 1), kInk) << "inboard arrow at " << mils;
}

TEST_F(ReportToolsPdfTest, APlannedMoveIsNamedWithWhatItWouldLeave) {
  AlignmentJob& job = program.state.job;
  job.offsetTolerance = "2";
  job.angularTolerance = "0.5";
  job.passTools = kToolPlannedMove;
  job.plannedVerticalFrontMove = Result(4.3);
  job.plannedVerticalRearMove = Result(6.3);
  job.plannedHorizontalFrontMove = Result(job.results.horizontal.frontFootMove);
  job.plannedHorizontalRearMove = Result(job.results.horizontal.rearFootMove);
  PrintTo(pdf);
  const std::string text = PageText();
  EXPECT_NE(text.find("Planned move: front 4.30, rear 6.30; would leave front 4, rear 6, offset 3, slope "
                      "0.00010: NOT ACCEPTABLE"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("would leave front 0, rear 0, offset 0, slope 0.00000: ACCEPTABLE"), std::string::npos) << text;
  EXPECT_EQ(text.find("LOCKED"), std::string::npos) << text;
}

// A millimetre job (the example job's distances ten times, its readings a hundredth): the
// plan's note and the locked feet's moves in mm with two decimals, the slope in mm per 100 mm.
TEST_F(ReportToolsPdfTest, AMillimetreJobsPlanAndLockInMillimetres) {
  AlignmentJob& job = program.state.job;
  SetMetricExampleGeometry(job);
  job.offsetTolerance = "0.05";
  job.angularTolerance = "0.02";
  ComputePass(program.state.job);
  job.stationaryToInboardFeet = "60";
  job.stationaryFootToFoot = "240";
  job.passTools = kToolPlannedMove | kToolFootLock;
  job.verticalLockedFirst = job.horizontalLockedFirst = 2;
  job.verticalLockedSecond = job.horizontalLockedSecond = 3;
  job.plannedVerticalFrontMove = Result(0.043);
  job.plannedVerticalRearMove = Result(0.063);
  job.plannedHorizontalFrontMove = Result(job.results.horizontal.frontFootMove);
  job.plannedHorizontalRearMove = Result(job.results.horizontal.rearFootMove);
  const AlignmentGraph graph = PagesOfJob(program.state.job).graph;
  // 0.043 and 0.063 remain: a line of 0.02 / 200 mm/mm (slope 0.01 mm/100mm, within 0.02)
  // that is 0.043 - 130 x 0.0001 = 0.03 at the coupling centre (within 0.05).
  EXPECT_EQ(graph.vertical.plannedNote,
            "Planned move: front 0.04, rear 0.06; would leave front 0.04, rear 0.06, offset 0.03, slope 0.01000: "
            "ACCEPTABLE");
  // The stationary feet to the measured line, -0.05 - x/5000 mm: -0.038 at the inboard
  // feet (x = -60), 0.01 at the outboard ones (x = -300).
  ASSERT_TRUE(graph.footLocked);
  std::vector<std::string> labels;
  for (const FootArrow& arrow : FootLockArrows(graph, graph.vertical)) labels.push_back(arrow.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"0.01", "-0.04"}));
}

}  // namespace
}  // namespace korva::test
