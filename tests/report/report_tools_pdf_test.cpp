// A pass with a foot lock or a planned move on the graph page: the stationary machine's
// feet, the locked ones marked, the final line and the moves of the others; the plan and
// what it would leave in words.
#include <gtest/gtest.h>

#include <string>

#include "validate/compute_job.h"
#include "printer/graph_layout.h"
#include "printer/graph_renderer.h"
#include "printer/printer_pdf.h"
#include "report/report_graph.h"
#include "report_fixture.h"
#include "support/pdf_picture.h"
#include "support/printer_test_files.h"
#include "support/example_job.h"

namespace korva::test {
namespace {

class ReportToolsPdfTest : public ReportTest {
 protected:
  // The example job (D1 10, D2 8, D3 20), the stationary machine's feet at 6 and 30
  // before its dial.
  void SetUp() override {
    ReportTest::SetUp();
    AlignmentJob& job = TheJob();
    SetExampleJob(job);
    ComputeJob();
    job.stationaryToInboardFeet = 6;
    job.stationaryFootToFoot = 24;
  }
  std::string PageText() { return CommandOutput("pdftotext -f 2 -l 2 -layout '" + path + "' -"); }
  ScratchFolder folder;
  std::string path = folder / "report.pdf";
  PdfPrinterPort pdf{path, kPaperLetter};
};

TEST_F(ReportToolsPdfTest, BothMoveablePairsLockedMoveTheStationaryFeetToTheMeasuredLine) {
  AlignmentJob& job = TheJob();
  job.passTools = kToolFootLock;
  job.verticalLockedFirst = job.horizontalLockedFirst = 2;
  job.verticalLockedSecond = job.horizontalLockedSecond = 3;
  const AlignmentGraph graph = ReportGraph();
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
  AlignmentJob& job = TheJob();
  job.offsetTolerance = 2;
  job.angularTolerance = 0.5;
  job.passTools = kToolPlannedMove;
  job.plannedVerticalFrontMove = 4.3;
  job.plannedVerticalRearMove = 6.3;
  job.plannedHorizontalFrontMove = job.horizontalFrontFootMove;
  job.plannedHorizontalRearMove = job.horizontalRearFootMove;
  PrintTo(pdf);
  const std::string text = PageText();
  EXPECT_NE(text.find("Planned move: front 4.30, rear 6.30; would leave front 4, rear 6, offset 2, slope "
                      "0.00024: NOT ACCEPTABLE"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("would leave front 0, rear 0, offset 0, slope 0.00000: ACCEPTABLE"), std::string::npos) << text;
  EXPECT_EQ(text.find("LOCKED"), std::string::npos) << text;
}

}  // namespace
}  // namespace korva::test
