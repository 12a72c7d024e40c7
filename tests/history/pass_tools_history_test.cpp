// What the workshop tools add to a pass, as --history, the CSV and JSON, the graph page's
// notes and the history page show it: soft foot as found and as corrected, thermal
// growth, a spacer coupling's flex-plane angles, a computed reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/compute_pass.h"
#include "history/history_json.h"
#include "history/history_text.h"
#include "job/cp437.h"
#include "report/history_page.h"
#include "report/report_tool_notes.h"
#include "support/example_job.h"

namespace korva::test {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The example job computed (moves 8.6 and 12.6 up, 1 and 1 left), in its units.
PassRecord ExamplePass(JobUnits units) {
  PassRecord pass;
  pass.recordedAt = "2027-01-03T05:18:46+01:00";
  AlignmentJob& job = pass.job;
  SetExampleJob(job);
  job.units = units;
  if (units == JobUnits::mm) {
    SetMetricExampleGeometry(job);
  }
  ComputePass(job);
  return pass;
}

// A soft foot of 0.08 mm corrected to 0.01 (a millimetre job: soft above 0.06).
TEST(PassTools, SoftFootAsFoundAndAsCorrectedEverywhere) {
  std::vector<PassRecord> passes{ExamplePass(JobUnits::mm), ExamplePass(JobUnits::mm)};
  AlignmentJob& job = passes[0].job;
  job.softFootFound = {"", "", "0.08", ""};
  job.softFootReading = {"", "", "0.01", ""};

  const std::string table = HistoryTable("pump7.korva", passes);
  EXPECT_TRUE(Has(table, "    soft foot as found [mm]: Rear Left 0.08 SOFT FOOT (shim 0.08); worst Rear Left\n"
                         "    soft foot as corrected [mm]: Rear Left 0.01; worst Rear Left\n"))
      << table;

  const std::string page = [&] {
    std::string all;
    const std::vector<TextPage> pages = HistoryPages(passes);
    for (const std::string& line : pages.at(0)) all += line + "\n";
    return all;
  }();
  EXPECT_TRUE(Has(page, "Soft foot as found [mm]:")) << Cp437TextToUtf8(page);
  EXPECT_TRUE(Has(page, "Rear Left 0.08 SOFT FOOT (shim 0.08)")) << Cp437TextToUtf8(page);
  EXPECT_TRUE(Has(page, "Soft foot as corrected [mm]: Rear Left 0.01;")) << page;

  const std::string notes = ToolNotes(job);
  EXPECT_TRUE(Has(notes, "As found:\nSoft foot [mm]")) << notes;
  EXPECT_TRUE(Has(notes, "As corrected:\nSoft foot [mm]")) << notes;
  EXPECT_TRUE(Has(notes, "Worst foot: Rear Left, 0.08 mm")) << notes;

  const std::string csv = HistoryCsv(passes);
  EXPECT_TRUE(Has(csv, "soft_foot_found_text_rear_left")) << csv;
  EXPECT_TRUE(Has(HistoryJson(passes), "\"soft_foot_found_text_rear_left\": \"0.08\""));

  // One check only: the line as before.
  job.softFootFound = {};
  EXPECT_TRUE(Has(HistoryTable("pump7.korva", passes), "    soft foot [mm]: Rear Left 0.01; worst Rear Left\n"));
}

// A 1800 RPM spacer coupling: 1.0 mil/in acceptable at each flex plane; the example job's
// angles 0.7 and 0.5 vertically are within it, at the excellent 0.6 the vertical is not.
TEST(PassTools, ASpacerCouplingsAnglesAndVerdictsInEachPass) {
  std::vector<PassRecord> passes{ExamplePass(JobUnits::inch)};
  AlignmentJob& job = passes[0].job;
  job.couplingKind = 1;
  job.spacerAngleTolerance = "1.0";
  const std::string table = HistoryTable("pump7.korva", passes);
  EXPECT_TRUE(Has(table, "    spacer coupling [mil/in]: vertical 0.700, 0.500 ACCEPTABLE; horizontal -0.100, -0.100 "
                         "ACCEPTABLE; limit 1.00, spacer 10.00 (D1)\n"))
      << table;
  const std::string notes = ToolNotes(job);
  EXPECT_TRUE(Has(notes, "Spacer coupling, flex-plane angles [mil/in] (stationary, moveable):\n"
                         "  vertical 0.700, 0.500 ACCEPTABLE\n  horizontal -0.100, -0.100 ACCEPTABLE\n"))
      << notes;

  job.spacerAngleTolerance = "0.6";
  const std::string json = HistoryJson(passes);
  EXPECT_TRUE(Has(json, "\"spacer_vertical_stationary_angle\": 0.7")) << json;
  EXPECT_TRUE(Has(json, "\"spacer_vertical_moveable_angle_exact\": \"0.5\"")) << json;
  EXPECT_TRUE(Has(json, "\"spacer_vertical_verdict\": \"NOT ACCEPTABLE\"")) << json;
  EXPECT_TRUE(Has(json, "\"spacer_horizontal_verdict\": \"ACCEPTABLE\"")) << json;

  // A short flexible coupling: no angles, the columns empty.
  job.couplingKind = 0;
  EXPECT_FALSE(Has(HistoryTable("pump7.korva", passes), "spacer"));
  EXPECT_TRUE(Has(HistoryJson(passes), "\"spacer_vertical_stationary_angle\": null"));
}

TEST(PassTools, ThermalGrowthAndAComputedReadingInEachPass) {
  std::vector<PassRecord> passes{ExamplePass(JobUnits::inch)};
  AlignmentJob& job = passes[0].job;
  job.thermalHeightText[stationary] = "24";
  job.thermalCoefficientText[stationary] = "5.9";
  job.thermalAmbientText[stationary] = "70";
  job.thermalRunningText[stationary] = "170";
  job.actualReading[stationary] = {"0", "-6", "-10", "-4"};
  job.computedReadingPosition[stationary] = 4;
  job.computedReadingText[stationary] = "-4";
  const std::string table = HistoryTable("pump7.korva", passes);
  EXPECT_TRUE(Has(table, "    thermal growth [mils]: stationary 24 high, 5.9, 70 to 170 \u00b0F: +14.16; moveable "
                         "none; cold offsets front +14.16, rear +14.16\n"))
      << table;
  EXPECT_TRUE(Has(table, "as found and left, computed reading")) << table;
  EXPECT_TRUE(Has(table, "    computed reading (from the other three of its dial): STAT Left -4\n")) << table;
  const std::string notes = ToolNotes(job);
  EXPECT_TRUE(Has(notes, "Thermal growth [mils]:\n  stationary 24 high, 5.9, 70 to 170 \xF8" "F: +14.16\n")) << notes;
  EXPECT_TRUE(Has(notes, "Computed reading: STAT Left -4 (top + bottom = left + right)\n")) << notes;
  const std::string json = HistoryJson(passes);
  EXPECT_TRUE(Has(json, "\"thermal_height_text_stationary\": \"24\"")) << json;
  EXPECT_TRUE(Has(json, "\"computed_reading_position_stationary\": 4")) << json;
  EXPECT_TRUE(Has(json, "\"computed_reading_text_stationary\": \"-4\"")) << json;

  // A rim-and-face job names its own dials.
  job.method = JobMethod::rimFace;
  EXPECT_TRUE(Has(ToolNotes(job), "Computed reading: RIM Left -4 (top + bottom = left + right)\n")) << ToolNotes(job);
  job.method = JobMethod::reverse;

  // Typed over, the reading is no longer the computed one.
  job.actualReading[stationary][3] = "-3";
  EXPECT_FALSE(Has(HistoryTable("pump7.korva", passes), "computed reading"));
}

}  // namespace
}  // namespace korva::test
