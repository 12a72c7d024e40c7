// The printed page, byte for byte, and how its fields are formatted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/compute_pass.h"
#include "job/text_to_number.h"
#include "printer/graph_layout.h"
#include "report/report_page.h"
#include "report_fixture.h"
#include "support/exact_values.h"

namespace korva::test {
namespace {

const std::string kSetupLines = "\x1B@\r\n\x1Bt\x01\r\n";
// The form feed comes before its own CR LF, so it counts as one more line at the end of a page.
const std::string kPageEnd = "\x0C\r\n";

// The frames of a page (UTF-8, one line per row) as the printer's bytes.
std::string FrameBytes(const std::string& utf8) {
  // Each row is converted separately, and its line feed becomes CR LF. The raw string literals
  // have no line feed after their last row, so that row is added after the loop; a text that did
  // end in one would gain an extra empty line here.
  std::string bytes;
  std::size_t from = 0;
  for (std::size_t end; (end = utf8.find('\n', from)) != std::string::npos; from = end + 1)
    bytes += Cp437Text(utf8.substr(from, end - from)) + "\r\n";
  return bytes + Cp437Text(utf8.substr(from)) + "\r\n";
}

// Adds to the print flow a way to compare pages byte for byte without fixing the full wording of
// the notice line, which is checked only for its indent, two names and its width.
class ReportPageTest : public ReportTest {
 protected:
  // The page with its notice line checked and taken out.
  std::string PageWithoutNotice() {
    std::string page = Print();
    // The notice is the last line before the form feed, so this finds the CR LF that ends it,
    // directly followed by the page end.
    const std::size_t end = page.rfind("\r\n" + kPageEnd);
    // Searching back from end - 1 skips the CR LF just found and stops at the one closing the
    // frame's bottom border; the notice starts two bytes after it. Searching from end would find
    // the same CR LF again.
    const std::size_t start = page.rfind("\r\n", end - 1) + 2;
    const std::string notice = page.substr(start, end - start);
    EXPECT_EQ(notice.substr(0, 9), std::string(9, ' '));  // from column 10
    EXPECT_NE(notice.find("KORVA"), std::string::npos);
    EXPECT_NE(notice.find("Vosk Engineering"), std::string::npos);
    // The line breaks by itself once column 80 is filled, so 79 characters is the longest text
    // that keeps the notice on one line without an extra line end.
    EXPECT_LE(notice.size(), 79u);
    // Two more bytes than the notice are removed, so its CR LF goes too and the frame is followed
    // directly by the form feed.
    return page.erase(start, end + 2 - start);
  }
};

// The example job's page under each criterion: one page, and the lines where the
// criteria differ in place of "{criterion lines}".
const char* const kPageTemplate = R"(         ┌────────────────────────────────────────────────────────────────────┐
         │          KORVA, Reverse Indicator Shaft Alignment                  │
         │                                                                    │
         │  COMP:  Northfield Paper Mill    STAT:  Feed Pump P-301            │
         │  ENGR:  J. Ostrander             MOVE:  Motor M-301                │
         │  PROJ:  Boiler feed line 3       DATE:  03-14-2024                 │
         └────────────────────────────────────────────────────────────────────┘
         ┌────────────────────────────────────────────────────────────────────┐
         │                                                                    │
         │  Equipment Dimensions [in]:                                        │
         │      Hub-to-Hub, D1:        10.00                                  │
         │      Hub - Front Foot, D2:   8.00                                  │
         │      Foot - Foot, D3:       20.00                                  │
         │                                                                    │
{criterion lines}
         │                                                                    │
         │  Actual Alignment Readings:                                        │
         │      Shaft:           Stationary     Moveable                      │
         │          Top:              0            0                          │
         │          Right:            -6           8                          │
         │          Bottom:           -10          14                         │
         │          Left:             -4           6                          │
         │                                                                    │
         │  Alignment Tolerances:                                             │
         │      Off-Set [mil]:       2.00                                     │
         │      Angular [mil/in]:    0.50                                     │
         │                                                                    │
         │  Current Misalignment:                                             │
         │      Vertical Shaft End:      5       NOT ACCEPTABLE               │
         │      Vertical Slope:      0.0005                                   │
         │                                                                    │
         │      Horizontal Shaft End:   -1       ACCEPTABLE                   │
         │      Horizontal Slope:  -0.0001                                    │
         │                                                                    │
         │  Required Movements:                                               │
         │      Vertical [mils], Up = (+)                                     │
         │          Front Foot:    9                                          │
         │          Rear Foor:    13                                          │
         │                                                                    │
         │      Horizontal [mils], Right = (+)                                │
         │          Front Foot:   -2                                          │
         │          Rear Foor:    -4                                          │
         │                                                                    │
         │                                                                    │
         │                                  _____________________  _______    │
         │                                  Signed                 Date       │
         │                                                                    │
         └────────────────────────────────────────────────────────────────────┘)";

// Compares the page without its notice byte for byte, then prints the same job again and counts
// the lines with the notice in. Under criterion 1 that is 2 set-up lines, 53 frame rows, the
// notice and the form feed, 57 in all; the other criteria have 3 rows in place of 6, which gives
// 54.
TEST_F(ReportPageTest, WholePageUnderEachCriterion) {
  struct Case {
    int criterion;
    std::vector<std::string> lines;
    std::size_t printedLines;  // set-up lines, notice and form feed included
  };
  // KnownJob's values rounded to whole mils: a sag of 2.5 prints as 3, so this half goes up, and
  // the offsets -1.6 and 12 print as -2 and 12.
  const std::vector<std::string> growthAndSag = {
      "         │  Measured Bracket Sag [mils]:    3                                 │",
      "         │  Desired Front Foot Offset:     -2                                 │",
      "         │  Desired Rear Foot Offset:      12                                 │",
  };
  const Case cases[] = {
      {1,
       {"         │  Desired Alignment Readings:                                       │",
        "         │      Shaft:           Stationary     Moveable                      │",
        "         │          Top:              0            0                          │",
        "         │          Right:            -2           2                          │",
        "         │          Bottom:           -4           4                          │",
        "         │          Left:             -2           2                          │"},
       57},
      {2, growthAndSag, 54},
      {0, growthAndSag, 54},  // never chosen: printed as 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criterion);
    // The results are stored directly and not computed, and the page prints them as they stand:
    // moves of 9.2, 13.4, -2.4 and -3.6 come out as 9, 13, -2 and -4.
    KnownJob(c.criterion);
    std::string frames = kPageTemplate;
    std::string lines;
    // Line feeds go only between the rows, because the template already has one after the
    // placeholder.
    for (const std::string& line : c.lines) lines += (lines.empty() ? "" : "\n") + line;
    // 17 is the length of the placeholder, braces included; the two must change together.
    frames.replace(frames.find("{criterion lines}"), 17, lines);
    const std::string expected = kSetupLines + FrameBytes(frames) + kPageEnd;
    const std::string page = PageWithoutNotice();
    EXPECT_EQ(Lines(page), Lines(expected));  // a readable difference first
    EXPECT_EQ(page, expected);
    EXPECT_EQ(Lines(Print()).size(), c.printedLines);
  }
}

TEST_F(ReportPageTest, FieldsThatStretchTheirFormat) {
  struct Case {
    const char* what;
    void (*change)(AlignmentJob&);
    int line;  // of the page from 1, as printed under criterion 1
    std::string expected;
  };
  const Case cases[] = {
      {"a move of -7.6 rounds to -8", [](AlignmentJob& j) { j.results.vertical.frontFootMove = Result(-7.6); }, 44,
       "         │          Front Foot:   -8                                          │"},
      {"a slope of 0.00031 keeps four decimals", [](AlignmentJob& j) { j.results.vertical.slope = Result(0.00031); }, 37,
       "         │      Vertical Slope:      0.0003                                   │"},
      {"a negative slope has its sign before the 0", [](AlignmentJob& j) { j.results.horizontal.slope = Result(-0.00031); }, 40,
       "         │      Horizontal Slope:  -0.0003                                    │"},
      {"an emptied reading prints nothing in its columns",
       [](AlignmentJob& j) { j.actualReading[stationary][top] = TypedOf(j.actualReading[moveable][top] = ""); }, 26,
       "         │          Top:                                                      │"},
      {"a dimension of 1000 outgrows its mask, the border stays",
       [](AlignmentJob& j) { j.d1CouplingSpan = "1000"; }, 13,
       "         │      Hub-to-Hub, D1:       %1000.00                                │"},
      {"a shaft-end offset exactly at its tolerance is acceptable",
       [](AlignmentJob& j) {
         j.d1CouplingSpan = "5.5";
         j.d2HubToFrontFoot = "10.5";
         j.d3FootToFoot = "11";
         j.actualReading[stationary] = {"-0.9", "-8.3", "-7.7", "-0.3"};
         j.actualReading[moveable] = {"-2.9", "-2.3", "-1.7", "-2.3"};
         j.desiredReading = {};
         j.bracketSag = "0";
         j.offsetTolerance = "2";
         j.angularTolerance = "50";
         ComputePass(j);
       },
       36, "         │      Vertical Shaft End:      2       ACCEPTABLE                   │"},
      {"both tolerances 0: any misalignment is not acceptable",
       [](AlignmentJob& j) { j.offsetTolerance = j.angularTolerance = "0"; }, 39,
       "         │      Horizontal Shaft End:   -1       NOT ACCEPTABLE               │"},
  };
  for (const Case& c : cases) {
    KnownJob(1);
    c.change(program.state.job);
    const std::vector<std::string> lines = Lines(Print());
    ASSERT_GE(lines.size(), static_cast<std::size_t>(c.line)) << c.what;
    EXPECT_EQ(lines[static_cast<std::size_t>(c.line - 1)], c.expected) << c.what;
  }
}

// A front move of exactly 0.499999999999999999974, whose nearest double is 0.5: the page
// and the graph show the exact value rounded, 0, with the arrow up as the move is.
TEST_F(ReportPageTest, MovesArePrintedFromTheirExactValue) {
  KnownJob(2);
  AlignmentJob& job = program.state.job;
  job.actualReading[stationary] = {"1", ".5", "0", ".5"};
  job.actualReading[moveable] = {"0", ".5", "1", ".5"};
  job.bracketSag = "-2e-20";
  job.frontFootOffset = job.rearFootOffset = "";
  ComputePass(program.state.job);
  ASSERT_EQ(job.results.vertical.frontFootMove.value, 0.5);
  const std::vector<std::string> lines = Lines(Print());
  std::size_t front = 0;
  while (front < lines.size() && lines[front].find("Front Foot:") == std::string::npos) ++front;
  ASSERT_LT(front, lines.size());
  EXPECT_EQ(lines[front], "         │          Front Foot:    0                                          │");
  ASSERT_FALSE(printer.graphs.empty());
  const FootArrow arrow = FrontFootArrow(printer.graphs.back(), printer.graphs.back().vertical);
  EXPECT_EQ(arrow.label, "0");
  EXPECT_TRUE(arrow.up);
}

TEST_F(ReportPageTest, ProjectTextsOf25CharactersStayOnTheirLines) {
  KnownJob(1);
  AlignmentJob& job = program.state.job;
  job.company = job.engineer = job.projectTitle = std::string(25, 'L');
  job.stationaryEquipment = job.moveableEquipment = std::string(25, 'R');
  job.date = "12-31-1999";
  const std::vector<std::string> lines = Lines(Print());
  // The left texts end in column 44, the right ones in 76.
  EXPECT_EQ(lines[5], "         │  COMP:  LLLLLLLLLLLLLLLLLLLLLLLLLSTAT:  RRRRRRRRRRRRRRRRRRRRRRRRR  │");
  EXPECT_EQ(lines[6], "         │  ENGR:  LLLLLLLLLLLLLLLLLLLLLLLLLMOVE:  RRRRRRRRRRRRRRRRRRRRRRRRR  │");
  EXPECT_EQ(lines[7], "         │  PROJ:  LLLLLLLLLLLLLLLLLLLLLLLLLDATE:  12-31-1999                 │");
  EXPECT_EQ(lines.size(), 57u);
}

TEST_F(ReportPageTest, ProjectTextsGoOutAsCodePage437Bytes) {
  KnownJob(1);
  program.state.job.company = "M\x81hle & S\x94hne";  // ü and ö as the keyboard stores them
  const std::string page = Print();
  EXPECT_NE(page.find("COMP:  M\x81hle & S\x94hne"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
