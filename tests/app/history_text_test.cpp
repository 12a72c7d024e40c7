// --history as a table and as CSV: one line per pass, the first as found and the last as
// left, prints noted, CSV quoted where a text needs it and numbers exact.
#include "app/history_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva::test {
namespace {

// Gives a pass whose fixed figures exercise the formatting: -1.25 shows as -1 in the table but in
// full in the CSV, 4.777... as 5, and the slope 0.000477... as 0.00048. The negative zero slope
// must come out without a sign. The horizontal verdict is acceptable throughout, and the units
// stay at the job's default.
PassRecord Pass(const char* at, double verticalFront, double verticalRear, bool verticalOk) {
  PassRecord pass;
  pass.recordedAt = at;
  pass.job.company = "Acme Mill";
  pass.job.engineer = "J. Smith";
  pass.job.verticalFrontFootMove = verticalFront;
  pass.job.verticalRearFootMove = verticalRear;
  pass.job.horizontalFrontFootMove = -1;
  pass.job.horizontalRearFootMove = -1.25;
  pass.job.verticalShaftEndOffset = 4.7777777777777777;
  pass.job.verticalSlope = 0.00047777777777777776;
  pass.job.horizontalShaftEndOffset = 0;
  pass.job.horizontalSlope = -0.0;
  pass.verticalAcceptable = verticalOk;
  pass.horizontalAcceptable = true;
  return pass;
}

// Splits at line feeds and drops whatever follows the last one, so the line counts in the tests
// also depend on the text ending with a line feed. Empty lines are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(HistoryText, ATableLineForEachPassTheFirstAsFoundTheLastAsLeft) {
  std::vector<PassRecord> passes{Pass("2026-12-22T05:18:46+01:00", 8.6, 12.6, false),
                                 Pass("2026-12-22T05:30:00+01:00", 2.4, -3, false),
                                 Pass("2026-12-22T05:41:09+01:00", 0, 0, true)};
  // Fault number 0 is a print that succeeded and reads "printed"; another number is shown as a
  // print error. The notes keep this order in the line.
  passes[0].prints = {{"2026-12-22T05:19:00+01:00", "/dev/lp0", 0}, {"2026-12-22T05:20:00+01:00", "/dev/lp0", 27}};
  const std::vector<std::string> lines = Lines(HistoryTable("pump7.korva", passes));
  // The seven lines are the title, the company, a blank, the column heads and one line for each of
  // the three passes.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "pump7.korva: 3 passes (moves and offsets in mils, slopes in in/in)");
  EXPECT_EQ(lines[1], "Company: Acme Mill   Engineer: J. Smith");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "date       time     V front  V rear H front  H rear V offset  V slope H offset  H slope"
                      "  vertical        horizontal      record");
  // Moves and offsets are rounded to whole mils: 8.6 gives 9 and 12.6 gives 13. The time loses its
  // T and its zone offset.
  EXPECT_EQ(lines[4], "2026-12-22 05:18:46       9      13      -1      -1        5  0.00048        0  0.00000"
                      "  NOT ACCEPTABLE  ACCEPTABLE      as found, printed, print error 27");
  // A pass between the first and the last gets no record note, and its line ends at the verdict
  // without trailing blanks.
  EXPECT_EQ(lines[5], "2026-12-22 05:30:00       2      -3      -1      -1        5  0.00048        0  0.00000"
                      "  NOT ACCEPTABLE  ACCEPTABLE");
  EXPECT_EQ(lines[6].substr(0, 19), "2026-12-22 05:41:09");
  EXPECT_TRUE(lines[6].ends_with("  ACCEPTABLE      ACCEPTABLE      as left")) << lines[6];

  // A single pass is both the first and the last, so its note joins the two.
  const std::vector<std::string> one = Lines(HistoryTable("pump7.korva", {passes[2]}));
  EXPECT_EQ(one[0], "pump7.korva: 1 pass (moves and offsets in mils, slopes in in/in)");
  EXPECT_TRUE(one.back().ends_with("as found and left")) << one.back();
  // With no passes the title stands alone, without company line or column heads.
  EXPECT_EQ(Lines(HistoryTable("new.korva", {})),
            std::vector<std::string>{"new.korva: 0 passes (moves and offsets in mils, slopes in in/in)"});
}

TEST(HistoryText, CsvWithAHeaderLineExactNumbersAndQuotedTexts) {
  std::vector<PassRecord> passes{Pass("2026-12-22T05:18:46+01:00", 8.6, 12.6, false),
                                 Pass("2026-12-22T05:41:09+01:00", 0, 0, true)};
  passes[0].job.company = "Acme, \"North\" Mill";
  passes[0].job.projectTitle = "Pump \x94";  // code page 437 for ö
  passes[1].prints = {{"2026-12-22T05:42:00+01:00", "|lp -o raw", 57}};
  const std::string csv = HistoryCsv(passes);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(csv.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "pass,recorded_at,record,vertical_front_foot_move,vertical_rear_foot_move,horizontal_front_foot_move,"
            "horizontal_rear_foot_move,vertical_shaft_end_offset,vertical_slope,horizontal_shaft_end_offset,"
            "horizontal_slope,vertical_verdict,horizontal_verdict,alignment_criteria,offset_tolerance,"
            "angular_tolerance,company,engineer,project_title,stationary_equipment,moveable_equipment,date,prints");
  EXPECT_EQ(lines[1],
            "1,2026-12-22T05:18:46+01:00,as found,8.6,12.6,-1,-1.25,4.777777777777778,0.00047777777777777776,0,0,"
            "NOT ACCEPTABLE,ACCEPTABLE,0,0,0,\"Acme, \"\"North\"\" Mill\",J. Smith,Pump ö,,,,");
  EXPECT_TRUE(lines[2].starts_with("2,2026-12-22T05:41:09+01:00,as left,0,0,")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with(",2026-12-22T05:42:00+01:00 |lp -o raw print error 57")) << lines[2];
}

}  // namespace
}  // namespace korva::test
