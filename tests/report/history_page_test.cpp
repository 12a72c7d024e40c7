// The Alignment History page: a row of lines per pass under the report's header, the
// first as found and the last as left, the soft-foot check where one was made, the
// signature lines at the foot, more passes than a page holds on further pages.
#include "report/history_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/exact_values.h"

namespace korva::test {
namespace {

std::vector<PassRecord> Passes(int count) {
  std::vector<PassRecord> passes(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    PassRecord& pass = passes[static_cast<std::size_t>(i)];
    pass.recordedAt = "2026-12-22T05:" + std::to_string(10 + i % 50) + ":46+01:00";
    pass.job.company = "Acme Mill";
    pass.job.date = "12-22-2026";
    pass.job.results.vertical.frontFootMove = Result(8.6 - 4 * i);
    pass.job.results.vertical.rearFootMove = Result(12.6 - 6 * i);
    pass.job.results.horizontal.frontFootMove = Result(-1);
    pass.job.results.horizontal.rearFootMove = Result(-1.25);
    pass.job.results.vertical.shaftEndOffset = Result(4.77);
    pass.job.results.vertical.slope = Result(0.00048);
    pass.job.results.horizontal.shaftEndOffset = Result(-0.4);
    pass.job.results.horizontal.slope = Result(-0.00006);
    pass.verticalAcceptable = false;
    pass.horizontalAcceptable = true;
  }
  return passes;
}

std::string Trimmed(std::string line) {
  // For a line of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole line
  // is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

TEST(HistoryPage, ThreePassesOnOnePageFirstAsFoundLastAsLeft) {
  // Neither no pass nor a single one makes a page; a history starts at two.
  EXPECT_TRUE(HistoryPages({}).empty());
  EXPECT_TRUE(HistoryPages(Passes(1)).empty());
  std::vector<PassRecord> passes = Passes(3);
  // Only the flag changes, not the moves or offsets, so the verdict in the last row must come from
  // the record.
  passes[2].verticalAcceptable = true;
  passes[0].job.company = "First Co";  // the header shows the job as it was left
  const std::vector<std::vector<std::string>> pages = HistoryPages(passes);
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string>& page = pages[0];
  for (const std::string& line : page) EXPECT_LE(line.size(), 79u) << line;
  ASSERT_EQ(page.size(), 29u);
  // Code page 437 frames: \xB3 is the vertical line.
  EXPECT_EQ(Trimmed(page[3]), "         \xB3          KORVA, Reverse Indicator Shaft Alignment                  \xB3");
  EXPECT_EQ(Trimmed(page[4]), "         \xB3          Alignment History                                         \xB3");
  EXPECT_EQ(page[6].substr(9, 25), "\xB3  COMP:  Acme Mill      ");
  const std::vector<std::string> table{
      "                     Moves [mils]  Shaft End [mils, in/in]          ",
      "No. Date/Time  Plane  Front  Rear  Offset    Slope  Verdict         ",
      "                                                                    ",
      "  1 2026-12-22 Vert       9    13       5   0.0005  NOT ACCEPTABLE  ",
      "    05:10      Horz      -1    -1       0  -0.0001  ACCEPTABLE      ",
      "    as found                                                        ",
      "  2 2026-12-22 Vert       5     7       5   0.0005  NOT ACCEPTABLE  ",
      "    05:11      Horz      -1    -1       0  -0.0001  ACCEPTABLE      ",
      "                                                                    ",
      "  3 2026-12-22 Vert       1     1       5   0.0005  ACCEPTABLE      ",
      "    05:12      Horz      -1    -1       0  -0.0001  ACCEPTABLE      ",
      "    as left                                                         ",
  };

  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(page[12 + i], "         \xB3" + table[i] + "\xB3") << "line " << 12 + i;
  }
  EXPECT_EQ(page[25].substr(44, 30), "_____________________  _______");
  EXPECT_EQ(page[26].substr(44, 30), "Signed                 Date   ");
  EXPECT_EQ(page[28].substr(9, 1), "\xC0");
}

TEST(HistoryPage, TheSoftFootCheckUnderThePlanesWhereItWasMade) {
  std::vector<PassRecord> passes = Passes(2);
  passes[0].job.softFootReading = {"0.5", "", "3", "2"};
  const TextPage page = HistoryPages(passes).at(0);
  const std::vector<std::string> expected{
      "  1 2026-12-22 Vert       9    13       5   0.0005  NOT ACCEPTABLE  ",
      "    05:10      Horz      -1    -1       0  -0.0001  ACCEPTABLE      ",
      "    as found   Soft foot [mils]: Front Left 0.5,                    ",
      "               Rear Left 3 SOFT FOOT (shim 3.00), Rear Right 2;     ",
      "               worst Rear Left                                      ",
      "  2 2026-12-22 Vert       5     7       5   0.0005  NOT ACCEPTABLE  ",
      "    05:11      Horz      -1    -1       0  -0.0001  ACCEPTABLE      ",
      "    as left                                                         ",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(page.at(15 + i), "         \xB3" + expected[i] + "\xB3") << "line " << 15 + i;
  }
}

// Tolerances that a speed table row set: the row named under the planes, after any
// soft-foot check; a pass of typed tolerances names none.
TEST(HistoryPage, WhereTheTolerancesCameFrom) {
  std::vector<PassRecord> passes = Passes(2);
  passes[0].job.toleranceSource = "1800 RPM row, short flexible coupling, acceptable figures";
  const TextPage page = HistoryPages(passes).at(0);
  const std::vector<std::string> expected{
      "  1 2026-12-22 Vert       9    13       5   0.0005  NOT ACCEPTABLE  ",
      "    05:10      Horz      -1    -1       0  -0.0001  ACCEPTABLE      ",
      "    as found   Tolerances: 1800 RPM row, short flexible coupling,   ",
      "               acceptable figures                                   ",
      "  2 2026-12-22 Vert       5     7       5   0.0005  NOT ACCEPTABLE  ",
      "    05:11      Horz      -1    -1       0  -0.0001  ACCEPTABLE      ",
      "    as left                                                         ",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(page.at(15 + i), "         \xB3" + expected[i] + "\xB3") << "line " << 15 + i;
  }
}

TEST(HistoryPage, MorePassesThanAPageHoldsGoOnOverPagesSignedOnTheLast) {
  const std::vector<std::vector<std::string>> pages = HistoryPages(Passes(30));
  ASSERT_EQ(pages.size(), 3u);
  std::vector<int> numbers;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_LE(pages[p].size(), kHistoryPageLines);
    EXPECT_EQ(pages[p][4].find("(continued)") != std::string::npos, p > 0);
    bool signature = false;
    for (const std::string& line : pages[p]) {
      if (line.find("Signed") != std::string::npos) signature = true;
      // The date starts at column 14 and the pass number fills columns 10 to 12, so only the first
      // line of a pass matches. The length test comes first because substr throws when its start
      // is past the end of a short line.
      if (line.size() > 18 && line.substr(14, 4) == "2026") numbers.push_back(std::stoi(line.substr(10, 3)));
    }
    EXPECT_EQ(signature, p + 1 == pages.size()) << "page " << p + 1;
  }
  ASSERT_EQ(numbers.size(), 30u);
  // Across the page breaks no pass is lost, repeated or out of order.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i + 1);
}

// A millimetre job: the units over the columns, the moves and offsets with two decimals as
// the printed page gives them, the slopes as in an inch job.
TEST(HistoryPage, AMillimetreJobInItsOwnUnits) {
  std::vector<PassRecord> passes = Passes(2);
  for (PassRecord& pass : passes) {
    pass.job.units = JobUnits::mm;
    pass.job.results.vertical.frontFootMove = Result(0.086);
    pass.job.results.vertical.rearFootMove = Result(-10.5);  // fills its six places: a blank still parts it from the front move
    pass.job.results.horizontal.frontFootMove = Result(-0.01);
    pass.job.results.horizontal.shaftEndOffset = Result(-0.045);
  }
  const TextPage page = HistoryPages(passes).at(0);
  const std::vector<std::string> expected{
      "                     Moves [mm]    Shaft End [mm, mm/100mm]         ",
      "No. Date/Time  Plane Front   Rear  Offset    Slope  Verdict         ",
      "                                                                    ",
      "  1 2026-12-22 Vert   0.09 -10.50    4.77   0.0005  NOT ACCEPTABLE  ",
      "    05:10      Horz  -0.01  -1.25   -0.05  -0.0001  ACCEPTABLE      ",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(page.at(12 + i), "         \xB3" + expected[i] + "\xB3") << "line " << 12 + i;
  }
}

// Values too large for the report's masks keep a blank before them in their columns.
TEST(HistoryPage, AValueTooLargeForItsMaskKeepsToItsColumn) {
  std::vector<PassRecord> passes = Passes(2);
  passes[0].job.results.vertical.frontFootMove = Result(-1234567);
  passes[0].job.results.vertical.rearFootMove = Result(123456);
  passes[0].job.results.vertical.shaftEndOffset = Result(-98765);
  passes[0].job.results.vertical.slope = Result(-123.456789);
  const TextPage page = HistoryPages(passes).at(0);
  EXPECT_EQ(page.at(15), "         \xB3  1 2026-12-22 Vert -1.23E6 1.2E5  -98765 -123.457  NOT ACCEPTABLE  \xB3");
}

}  // namespace
}  // namespace korva::test
