// --history as a table, as CSV and as JSON: one line (row, object) per pass, the first as
// found and the last as left, prints noted, CSV quoted where a text needs it and kept from
// being taken as a formula, results exact.
#include "history/history_columns.h"
#include "history/history_json.h"
#include "history/history_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
#include "support/exact_values.h"

namespace korva::test {
namespace {

PassRecord Pass(const char* at, double verticalFront, double verticalRear, bool verticalOk) {
  PassRecord pass;
  pass.recordedAt = at;
  pass.job.company = "Acme Mill";
  pass.job.engineer = "J. Smith";
  pass.job.results.vertical.frontFootMove = Result(verticalFront);
  pass.job.results.vertical.rearFootMove = Result(verticalRear);
  pass.job.results.horizontal.frontFootMove = Result(-1);
  pass.job.results.horizontal.rearFootMove = Result(-1.25);
  pass.job.results.vertical.shaftEndOffset = Result(4.7777777777777777);
  pass.job.results.vertical.slope = Result(0.00047777777777777776);
  pass.job.results.horizontal.shaftEndOffset = Result(0);
  pass.job.results.horizontal.slope = Result(-0.0);
  pass.verticalAcceptable = verticalOk;
  pass.horizontalAcceptable = true;
  return pass;
}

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
  passes[0].prints = {{"2026-12-22T05:19:00+01:00", "/dev/lp0", 0}, {"2026-12-22T05:20:00+01:00", "/dev/lp0", 27}};
  const std::vector<std::string> lines = Lines(HistoryTable("pump7.korva", passes));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "pump7.korva: 3 passes (moves and offsets in mils, slopes in in/in)");
  EXPECT_EQ(lines[1], "Company: Acme Mill   Engineer: J. Smith");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "date       time           V front  V rear H front  H rear V offset  V slope H offset  H slope"
                      "  vertical        horizontal      record");
  EXPECT_EQ(lines[4], "2026-12-22T05:18:46+01:00       9      13      -1      -1        5  0.00048        0  0.00000"
                      "  NOT ACCEPTABLE  ACCEPTABLE      as found, printed, print error 27");
  EXPECT_EQ(lines[5], "2026-12-22T05:30:00+01:00       2      -3      -1      -1        5  0.00048        0  0.00000"
                      "  NOT ACCEPTABLE  ACCEPTABLE");
  EXPECT_EQ(lines[6].substr(0, 25), "2026-12-22T05:41:09+01:00");
  EXPECT_TRUE(lines[6].ends_with("  ACCEPTABLE      ACCEPTABLE      as left")) << lines[6];

  const std::vector<std::string> one = Lines(HistoryTable("pump7.korva", {passes[2]}));
  EXPECT_EQ(one[0], "pump7.korva: 1 pass (moves and offsets in mils, slopes in in/in)");
  EXPECT_TRUE(one.back().ends_with("as found and left")) << one.back();
  EXPECT_EQ(Lines(HistoryTable("new.korva", {})),
            std::vector<std::string>{"new.korva: 0 passes (moves and offsets in mils, slopes in in/in)"});
}

// The fields of one CSV line, quotes undone.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Each data row of a CSV text by column name.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> lines;
  for (std::size_t start = 0, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(CsvFields(csv.substr(start, end - start)));
  }
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), lines[0].size()) << "row " << i;
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < lines[0].size() && c < lines[i].size(); ++c) row[lines[0][c]] = lines[i][c];
    rows.push_back(row);
  }
  return rows;
}

TEST(HistoryText, APassWithSoftFootReadingsHasThemOnALineUnderIt) {
  std::vector<PassRecord> passes{Pass("2026-12-22T05:18:46+01:00", 8.6, 12.6, false),
                                 Pass("2026-12-22T05:30:00+01:00", 2.4, -3, false)};
  passes[0].job.softFootReading = {"0.5", "", "3", "2"};
  const std::vector<std::string> lines = Lines(HistoryTable("pump7.korva", passes));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_TRUE(lines[4].starts_with("2026-12-22T05:18:46+01:00"));
  EXPECT_EQ(lines[5], "    soft foot [mils]: Front Left 0.5, Rear Left 3 SOFT FOOT (shim 3.00), Rear Right 2; worst Rear Left");
  EXPECT_TRUE(lines[6].starts_with("2026-12-22T05:30:00+01:00"));  // none read: no line
  const std::string csv = HistoryCsv(passes);
  EXPECT_NE(csv.find("soft_foot_reading_text_rear_left"), std::string::npos);
  EXPECT_NE(csv.find("running_speed_text"), std::string::npos);
}

TEST(HistoryText, CsvWithAHeaderLineExactNumbersAndQuotedTexts) {
  std::vector<PassRecord> passes{Pass("2026-12-22T05:18:46+01:00", 8.6, 12.6, false),
                                 Pass("2026-12-22T05:41:09+01:00", 0, 0, true)};
  passes[0].job.company = "Acme, \"North\" Mill";
  passes[0].job.projectTitle = "Pump \x94";  // code page 437 for ö
  passes[0].job.d1CouplingSpan = "10.5";
  passes[0].job.actualReading[moveable][left] = "-3.5";
  passes[0].job.results.vertical.slope = Result(-1.0 / 3000);
  passes[0].job.results.vertical.slope.exact = Result("-1/3000").exact;  // a decimal that never ends
  passes[0].job.results.vertical.frontFootMove.exact = Result("43/5").exact;
  passes[1].prints = {{"2026-12-22T05:42:00+01:00", "|lp -o raw", 57}};
  const std::string csv = HistoryCsv(passes);
  ASSERT_TRUE(csv.starts_with("pass,recorded_at,record,vertical_front_foot_move,vertical_front_foot_move_exact,"
                              "vertical_front_foot_move_rational,vertical_rear_foot_move,"))
      << csv;
  const std::vector<std::map<std::string, std::string>> rows = CsvRows(csv);
  ASSERT_EQ(rows.size(), 2u);
  const std::map<std::string, std::string>& first = rows[0];
  const std::pair<const char*, const char*> expected[] = {
      {"pass", "1"},
      {"record", "as found"},
      {"vertical_front_foot_move", "8.6"},
      {"vertical_front_foot_move_exact", "8.6"},
      {"vertical_front_foot_move_rational", "43/5"},
      {"vertical_rear_foot_move_exact", "12.6"},  // no exact text: the decimal of the double
      {"horizontal_rear_foot_move", "-1.25"},
      {"horizontal_rear_foot_move_exact", "-1.25"},
      {"vertical_slope", "-0.0003333333333333333"},
      // The program's own columns are written plainly, for scripts to read.
      {"vertical_slope_exact", "-0.000333333333333333333333333333333..."},
      {"vertical_slope_rational", "-1/3000"},
      {"horizontal_slope", "0"},
      {"vertical_verdict", "NOT ACCEPTABLE"},
      {"distance_unit", "in"},
      {"reading_unit", "mil"},
      {"company", "Acme, \"North\" Mill"},
      {"project_title", "Pump ö"},
      {"d1_coupling_span", "10.5"},
      {"actual_reading_text_moveable_left", "-3.5"},  // a typed number as typed,
      {"actual_reading_moveable_left", "-3.5"},       // and as a number after its group
      {"alignment_criteria", "0"},
      {"prints", ""},
  };
  for (const auto& [column, value] : expected) {
    ASSERT_TRUE(first.contains(column)) << column;
    EXPECT_EQ(first.at(column), value) << column;
  }
  EXPECT_EQ(rows[1].at("record"), "as left");
  EXPECT_EQ(rows[1].at("prints"), "2026-12-22T05:42:00+01:00 |lp -o raw print error 57");
}

TEST(HistoryText, CsvTextsThatASpreadsheetWouldTakeAsAFormulaStayText) {
  const std::pair<const char*, const char*> cases[] = {
      {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
      {"+1+2", "'+1+2"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tcmd", "'\tcmd"},
      {"-3.5", "-3.5"},
      {"+2", "+2"},
      {"1.5E2", "1.5E2"},
      {"-", "'-"},
      {"Acme = Mill", "Acme = Mill"},
  };
  for (const auto& [typed, written] : cases) {
    PassRecord pass = Pass("2026-12-22T05:18:46+01:00", 1, 1, true);
    pass.job.company = typed;
    pass.job.engineer = typed;
    const std::vector<std::map<std::string, std::string>> rows = CsvRows(HistoryCsv({pass}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("company"), written) << typed;
    EXPECT_EQ(rows[0].at("engineer"), written) << typed;
  }
}

TEST(HistoryText, JsonHasTheCsvColumnsWithNumbersAsNumbers) {
  std::vector<PassRecord> passes{Pass("2026-12-22T05:18:46+01:00", 8.6, 12.6, false),
                                 Pass("2026-12-22T05:41:09+01:00", 0, 0, true)};
  passes[0].job.company = "=\"Acme\"\\\x01";
  passes[0].job.results.vertical.frontFootMove.exact = Result("43/5").exact;
  passes[1].prints = {{"2026-12-22T05:42:00+01:00", "|lp -o raw", 57}};
  const std::string json = HistoryJson(passes);
  ASSERT_TRUE(json.starts_with("[\n  {\"pass\": 1, \"recorded_at\": \"2026-12-22T05:18:46+01:00\", "
                               "\"record\": \"as found\", \"vertical_front_foot_move\": 8.6, "
                               "\"vertical_front_foot_move_exact\": \"8.6\", "
                               "\"vertical_front_foot_move_rational\": \"43/5\", "))
      << json;
  EXPECT_NE(json.find("\"company\": \"=\\\"Acme\\\"\\\\\\u0001\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"alignment_criteria\": 0, "), std::string::npos) << json;
  EXPECT_NE(json.find("\"prints\": []}"), std::string::npos) << json;
  EXPECT_NE(json.find("\"prints\": [{\"printed_at\": \"2026-12-22T05:42:00+01:00\", \"destination\": \"|lp -o raw\", "
                      "\"fault_number\": 57, \"outcome\": \"print error 57\"}]}\n]\n"),
            std::string::npos)
      << json;
  EXPECT_EQ(HistoryJson({}), "[]\n");
  // Every column of the CSV, in its order, in each object.
  std::size_t at = 0;
  for (const std::string& column : HistoryColumnNames()) {
    at = json.find("\"" + column + "\": ", at);
    ASSERT_NE(at, std::string::npos) << column;
  }
}

// The columns scripts read stay where they were: each group of typed texts is followed by
// its numbers.
TEST(HistoryText, TypedNumbersHaveTheirNumberColumnsAfterTheirGroup) {
  std::string names;
  for (const std::string& column : HistoryColumnNames()) names += column + ",";
  for (const char* run : {"actual_reading_text_moveable_left,actual_reading_stationary_top,",
                          "actual_reading_moveable_left,desired_reading_text_stationary_top,",
                          "desired_reading_moveable_left,bracket_sag_text,front_foot_offset_text,"
                          "rear_foot_offset_text,bracket_sag,front_foot_offset,rear_foot_offset,"
                          "face_diameter_text,face_diameter,second_face_text_top,"}) {
    EXPECT_NE(names.find(run), std::string::npos) << run << "\n" << names;
  }
}

// Whatever a file holds, --history writes no control character to the terminal: not in
// the texts of the job, the times, the print notes or the file's name.
TEST(HistoryText, NoControlCharacterReachesTheOutput) {
  PassRecord pass = Pass("2026-12-22T05:18:46\x1b[2J+01:00", 1, 2, true);
  pass.job.company = "Acme\x1b]0;owned\x07 Mill\x0c";
  pass.prints.push_back({"2026-12-22T05:19:00+01:00\x9b" "31m", "|lp\x1b@\r\n", 0});
  for (const std::string& text : {HistoryTable("job\x1b[31m.korva", {pass}), HistoryCsv({pass})}) {
    std::string controls;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      const bool lineEnd = byte == '\n' || (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
      if ((byte < 0x20 && !lineEnd) || byte == 0x7f) controls += std::to_string(byte) + " ";
    }
    EXPECT_EQ(controls, "") << text;
    EXPECT_NE(text.find("Acme]0;owned Mill"), std::string::npos) << text;
  }
}

// A millimetre job's passes: the units named, moves and offsets to 0.01 mm.
// A value too wide for its mask keeps a blank before it in its column: it never runs into
// the column before.
TEST(HistoryText, AValueThatFillsItsColumnKeepsItsBlank) {
  PassRecord pass = Pass("2026-12-22T02:46:52+01:00", -100, -200, false);
  pass.job.units = JobUnits::mm;
  pass.job.results.horizontal.frontFootMove = Result(123456);
  pass.job.results.vertical.shaftEndOffset = Result(-1234.5);
  pass.job.results.vertical.slope = Result(-123.456789);
  const std::vector<std::string> lines = Lines(HistoryTable("pump7.korva", {pass}));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4], "2026-12-22T02:46:52+01:00 -100.00 -200.00  123456   -1.25 -1234.50 -123.457     0.00  0.00000"
                      "  NOT ACCEPTABLE  ACCEPTABLE      as found and left");
}

TEST(HistoryText, AMillimetreJobInItsOwnUnits) {
  PassRecord pass = Pass("2026-12-22T05:18:46+01:00", 0.218, -1.5, false);
  pass.job.units = JobUnits::mm;
  pass.job.results.vertical.shaftEndOffset = Result(-0.025);
  const std::vector<std::string> lines = Lines(HistoryTable("pump7.korva", {pass}));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "pump7.korva: 1 pass (moves and offsets in mm, slopes in mm/100mm)");
  EXPECT_EQ(lines[4], "2026-12-22T05:18:46+01:00    0.22   -1.50   -1.00   -1.25    -0.03  0.00048     0.00  0.00000"
                      "  NOT ACCEPTABLE  ACCEPTABLE      as found and left");
  const std::map<std::string, std::string> row = CsvRows(HistoryCsv({pass})).at(0);
  const std::pair<const char*, const char*> expected[] = {
      {"units", "mm"}, {"distance_unit", "mm"}, {"reading_unit", "mm"},
      {"slope_unit", "mm/100mm"}, {"angular_tolerance_unit", "mm/100mm"}, {"vertical_front_foot_move", "0.218"},
  };
  for (const auto& [column, value] : expected) {
    ASSERT_TRUE(row.contains(column)) << column;
    EXPECT_EQ(row.at(column), value) << column;
  }
}

}  // namespace
}  // namespace korva::test
