// The report printed into a PDF: the text of its first page is the printed page's, and the
// second is the alignment graph, with its labels, its lines drawn where the values put them
// and the example job's moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "compute/compute_pass.h"
#include "printer/graph_layout.h"
#include "printer/graph_renderer.h"
#include "printer/printer_pdf.h"
#include "report/print_page.h"
#include "report/report_graph.h"
#include "report_fixture.h"
#include "support/example_job.h"
#include "support/pdf_picture.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

class ReportPdfTest : public ReportTest {
 protected:
  ScratchFolder folder;
  std::string path = folder / "report.pdf";
  PdfPrinterPort pdf{path, kPaperLetter};
};

// Lines without their trailing blanks, and without the blank lines at either end.
std::vector<std::string> TrimmedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\f') line.pop_back();
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  return lines;
}

// The page margin comes before column 1: only the columns relative to each other count.
void RemoveCommonIndent(std::vector<std::string>& lines) {
  std::size_t indent = std::string::npos;
  for (const std::string& line : lines)
    if (!line.empty()) indent = std::min(indent, line.find_first_not_of(' '));
  for (std::string& line : lines)
    if (!line.empty()) line.erase(0, indent);
}

TEST_F(ReportPdfTest, TextOfThePdfIsThePrintedPage) {
  KnownJob(1);
  const std::string page = Print();  // the same print on paper, to compare with
  PrintTo(pdf);

  // The printed lines without the set-up commands before them and the form feed after.
  ASSERT_EQ(page.substr(0, 9), "\x1B@\r\n\x1Bt\x01\r\n");
  ASSERT_EQ(page.substr(page.size() - 3), "\x0C\r\n");
  std::vector<std::string> expected = Lines(page.substr(9, page.size() - 12));
  // At the printer's own pitch pdftotext places every character in its column; its guess
  // of the spacing would otherwise merge runs of blanks.
  std::vector<std::string> text = TrimmedLines(CommandOutput("pdftotext -layout -fixed 7.2 -f 1 -l 1 '" + path + "' -"));
  RemoveCommonIndent(text);
  RemoveCommonIndent(expected);
  EXPECT_EQ(text, expected);
}

// The example job as the screens compute it: D1 10, D2 8, D3 20, moves 8.6 and 12.6 up,
// -1 and -1 to the side.
void ComputedExampleJob(AlignmentJob& job) {
  job.projectTitle = "Pump 7";
  SetExampleJob(job);
  ComputePass(job);
}

std::string Squeezed(std::string text) {
  std::string out;
  for (char ch : text)
    if (!(ch == ' ' && !out.empty() && out.back() == ' ') && ch != '\n') out += ch == '\n' ? ' ' : ch;
  return out;
}

TEST_F(ReportPdfTest, TheGraphPageFollowsTheReportWithItsLabels) {
  ComputedExampleJob(program.state.job);
  PrintTo(pdf);
  PrintTo(pdf);
  EXPECT_NE(CommandOutput("pdfinfo '" + path + "'").find("Pages:           4"), std::string::npos);
  const std::string text = Squeezed(CommandOutput("pdftotext -f 2 -l 2 -layout '" + path + "' -"));
  for (const char* label : {"KORVA, Reverse Indicator Shaft Alignment", "Alignment Graphs", "PROJ: Pump 7",
                            "Vertical [mils], Up = (+)", "Horizontal [mils], Right = (+)", "STAT dial",
                            "MOVE dial", "Front foot", "Rear foot", "Coupling",
                            "Distance from the stationary dial [in]", "Stationary centre line",
                            "Moveable centre line, as measured", "Move at the foot [mils]"})
    EXPECT_NE(text.find(label), std::string::npos) << label << " in: " << text;
  EXPECT_EQ(text.find("Target"), std::string::npos) << "no target line without desired readings";
  EXPECT_EQ(CommandOutput("pdftotext -f 3 -l 3 -layout '" + path + "' -"),
            CommandOutput("pdftotext -f 1 -l 1 -layout '" + path + "' -"));
}

TEST_F(ReportPdfTest, TheGraphsLinesAreDrawnWhereTheValuesPutThem) {
  ComputedExampleJob(program.state.job);
  PrintTo(pdf);
  const AlignmentGraph graph = PagesOfJob(program.state.job).graph;
  const PagePicture page = RenderPage(folder, path, 2);
  ASSERT_GT(page.width, 0);
  constexpr int kInk = 128, kPaper = 230;
  const GraphPlot v = GraphPlotOf(graph, GraphPlaneKind::Vertical, 612, 792);
  const GraphPlot h = GraphPlotOf(graph, GraphPlaneKind::Horizontal, 612, 792);
  // The moveable centre lines: -5 mils at the stationary dial to -12.6 at the rear foot,
  // and 1 mil to the right all along.
  for (double x = 11; x <= 37; x += 0.5) {
    ASSERT_LT(page.Darkest(v.X(x), v.Y(graph.vertical.measured.At(x)), 1), kInk) << "vertical, x " << x;
    ASSERT_LT(page.Darkest(h.X(x), h.Y(1), 1), kInk) << "horizontal, x " << x;
  }
  // The arrows' shafts: from the line up to the zero line at both feet.
  for (const FootArrow& arrow : {FrontFootArrow(graph, graph.vertical), RearFootArrow(graph, graph.vertical)}) {
    for (double mils = arrow.fromMils + 0.5; mils < arrow.toMils - 1; mils += 0.5)
      ASSERT_LT(page.Darkest(v.X(arrow.x), v.Y(mils), 1), kInk) << arrow.label << " at " << mils;
  }
  // Paper between the lines, away from the grid.
  EXPECT_GT(page.Darkest(v.X(27.5), v.Y(-3.75), 2), kPaper);
  EXPECT_GT(page.Darkest(h.X(27.5), h.Y(-6.25), 2), kPaper);
}

}  // namespace
}  // namespace korva::test
