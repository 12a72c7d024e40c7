#include "validate/job_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "job/job.h"
#include "job/program_state.h"
#include "support/exact_values.h"

namespace korva {

using test::Result;
using test::TypedOf;
using test::Dec;
namespace {

using DialTexts = std::array<std::string, 4>;  // top, right, bottom, left

// A pass must leave all four lines empty, so CheckJob has to clear old text even when it has
// nothing to report.
const std::array<std::string, 4> kNoMessage{};
// The same text is expected for zero, negative, NaN and infinite dimensions, though its wording
// speaks only of <= 0.
const std::array<std::string, 4> kDimensionsMessage{"Invalid Dimensions", "Input values cannot be <= 0", "", ""};
const std::array<std::string, 4> kRangeMessage{"Readings out of Range", "", "", ""};
const std::array<std::string, 4> kSumMessage{"Error with Indicator Readings", "Sum of side readings must equal",
                                             "sum of vertical readings.", ""};

// A job that passes every check: the example job's dimensions and actual readings,
// desired readings never typed.
void LoadValidJob(AlignmentJob& job) {
  job = AlignmentJob{};
  job.alignmentCriteria = 1;
  job.d1CouplingSpan = "10";
  job.d2HubToFrontFoot = "8";
  job.d3FootToFoot = "20";
  job.actualReading[stationary] = TypedOf(DialTexts{"0", "-6", "-10", "-4"});
  job.actualReading[moveable] = TypedOf(DialTexts{"0", "8", "14", "6"});
}

class CheckJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadValidJob(state.job);
    state.inputErrorLines = {"left", "over", "from", "before"};
  }

  ProgramState state;
};

TEST_F(CheckJobTest, FirstFailedCheckWinsWithItsMessage) {
  struct CheckCase {
    const char* name;
    std::function<void(AlignmentJob&)> edit;
    ValidationOutcome outcome;
    std::array<std::string, 4> lines;
  };
  const CheckCase cases[] = {
      {"valid job", [](AlignmentJob&) {}, ValidationOutcome::none, kNoMessage},
      {"D1 zero beats readings out of range",
       [](AlignmentJob& j) {
         j.d1CouplingSpan = "0";
         j.actualReading[stationary][top] = "5000";
       },
       ValidationOutcome::dimensions, kDimensionsMessage},
      {"D2 negative", [](AlignmentJob& j) { j.d2HubToFrontFoot = "-0.01"; }, ValidationOutcome::dimensions,
       kDimensionsMessage},
      {"D3 zero", [](AlignmentJob& j) { j.d3FootToFoot = "0"; }, ValidationOutcome::dimensions, kDimensionsMessage},
      {"D1 not a number", [](AlignmentJob& j) { j.d1CouplingSpan = TypedOf(std::nan("")); }, ValidationOutcome::dimensions,
       kDimensionsMessage},
      {"D2 infinite", [](AlignmentJob& j) { j.d2HubToFrontFoot = "1e999"; }, ValidationOutcome::dimensions,
       kDimensionsMessage},
      {"range bounds pass",
       [](AlignmentJob& j) {
         j.desiredReading[stationary] = TypedOf(DialTexts{"99", "99", "", ""});
         j.desiredReading[moveable] = TypedOf(DialTexts{"-99", "-99", "", ""});
         j.actualReading[stationary] = TypedOf(DialTexts{"999", "999", "", ""});
         j.actualReading[moveable] = TypedOf(DialTexts{"-999", "-999", "", ""});
       },
       ValidationOutcome::none, kNoMessage},
      {"desired 99.01", [](AlignmentJob& j) { j.desiredReading[moveable] = TypedOf(DialTexts{"", "", "99.01", "99.01"}); },
       ValidationOutcome::ranges, kRangeMessage},
      {"actual 999.5", [](AlignmentJob& j) { j.actualReading[moveable] = TypedOf(DialTexts{"", "", "999.5", "999.5"}); },
       ValidationOutcome::ranges, kRangeMessage},
      {"actual infinite", [](AlignmentJob& j) { j.actualReading[stationary][left] = "1e999"; },
       ValidationOutcome::ranges, kRangeMessage},
      {"desired minus infinite", [](AlignmentJob& j) { j.desiredReading[stationary][top] = "-1e999"; },
       ValidationOutcome::ranges, kRangeMessage},
      {"range beats sum", [](AlignmentJob& j) { j.desiredReading[stationary][top] = "100"; },
       ValidationOutcome::ranges, kRangeMessage},
      {"sum off by 2 passes",
       [](AlignmentJob& j) { j.actualReading[stationary] = TypedOf(DialTexts{"0", "5", "10", "3"}); },
       ValidationOutcome::none, kNoMessage},
      {"sum off by -2 passes",
       [](AlignmentJob& j) { j.actualReading[moveable] = TypedOf(DialTexts{"0", "5", "6", "3"}); },
       ValidationOutcome::none, kNoMessage},
      // ((0 - 0) + 2.4) - 4.4 is -2.0000000000000004 in doubles.
      {"sum off by exactly -2 in decimals passes",
       [](AlignmentJob& j) { j.actualReading[stationary] = TypedOf(DialTexts{"0", "0", "2.4", "4.4"}); },
       ValidationOutcome::none, kNoMessage},
      {"sum off by 3", [](AlignmentJob& j) { j.actualReading[stationary] = TypedOf(DialTexts{"0", "5", "10", "2"}); },
       ValidationOutcome::sums, kSumMessage},
      {"sum off by -2.5", [](AlignmentJob& j) { j.actualReading[moveable] = TypedOf(DialTexts{"0", "5", "5.5", "3"}); },
       ValidationOutcome::sums, kSumMessage},
      {"desired sums count under criterion 2",
       [](AlignmentJob& j) {
         j.alignmentCriteria = 2;
         j.desiredReading[moveable] = TypedOf(DialTexts{"3", "", "", ""});
       },
       ValidationOutcome::sums, kSumMessage},
      // Typed into a box after a pass left "0" in it, or over an old reading.
      {"actual reading 0-3",
       [](AlignmentJob& j) { j.actualReading[stationary][right] = "0-3"; }, ValidationOutcome::notANumber,
       {"Actual Indicator Readings", "STAT Right: 0-3 is not a number", "", ""}},
      {"desired reading -6-8",
       [](AlignmentJob& j) { j.desiredReading[moveable][bottom] = "-6-8"; }, ValidationOutcome::notANumber,
       {"Desired Indicator Readings", "MOVE Bottom: -6-8 is not a number", "", ""}},
      {"desired readings are named before actual ones",
       [](AlignmentJob& j) {
         j.actualReading[stationary][top] = "x";
         j.desiredReading[moveable][left] = "1e";
       },
       ValidationOutcome::notANumber, {"Desired Indicator Readings", "MOVE Left: 1e is not a number", "", ""}},
      {"sag text", [](AlignmentJob& j) { j.bracketSag = "2..5"; }, ValidationOutcome::notANumber,
       {"Desired Growth and Measured Bracket Sag", "Bracket Sag: 2..5 is not a number", "", ""}},
      {"offset text under criterion 2",
       [](AlignmentJob& j) {
         j.alignmentCriteria = 2;
         j.rearFootOffset = "12 3";
       },
       ValidationOutcome::notANumber,
       {"Desired Growth and Measured Bracket Sag", "Rear Foot Vert Offset: 12 3 is not a number", "", ""}},
      {"offset text ignored outside criterion 2", [](AlignmentJob& j) { j.frontFootOffset = "1-"; },
       ValidationOutcome::none, kNoMessage},
      {"dimensions beat a text that is not a number",
       [](AlignmentJob& j) {
         j.d3FootToFoot = "0";
         j.actualReading[stationary][right] = "abc";
       },
       ValidationOutcome::dimensions, kDimensionsMessage},
      {"not a number beats out of range", [](AlignmentJob& j) { j.actualReading[moveable][top] = "1000-"; },
       ValidationOutcome::notANumber, {"Actual Indicator Readings", "MOVE Top: 1000- is not a number", "", ""}},
      {"every number form, blanks around and blank texts pass",
       [](AlignmentJob& j) {
         j.actualReading[stationary] = TypedOf(DialTexts{" +0", "-.6E1", "-1e1 ", " -4. "});
         j.desiredReading[stationary] = TypedOf(DialTexts{"   ", "", "", ""});
         j.bracketSag = " 2.5";
       },
       ValidationOutcome::none, kNoMessage},
      // Sag and offsets beyond what their fields hold as plain digits would overflow the
      // computation and lose the job in the run-time error window.
      // Out of range, the sag and the offsets are named as a text that is not a number is:
      // by the text typed.
      {"sag beyond its field", [](AlignmentJob& j) { j.bracketSag = "1e7"; }, ValidationOutcome::ranges,
       {"Desired Growth and Measured Bracket Sag", "Bracket Sag: 1e7 is out of range", "", ""}},
      {"sag beyond the double range", [](AlignmentJob& j) { j.bracketSag = "-1e999"; }, ValidationOutcome::ranges,
       {"Desired Growth and Measured Bracket Sag", "Bracket Sag: -1e999 is out of range", "", ""}},
      {"sag typed as 1E9",
       [](AlignmentJob& j) {
         j.bracketSag = "1E9";
       },
       ValidationOutcome::ranges, {"Desired Growth and Measured Bracket Sag", "Bracket Sag: 1E9 is out of range", "", ""}},
      {"readings out of range are named first",
       [](AlignmentJob& j) {
         j.bracketSag = "1E9";
         j.bracketSag = "1e9";
         j.actualReading[moveable][top] = "1000";
       },
       ValidationOutcome::ranges, kRangeMessage},
      // The ranges are taken on the numbers as typed, not on their doubles.
      {"a reading a shade over its range, 999 as a double",
       [](AlignmentJob& j) { j.actualReading[stationary][top] = "999.00000000000000001"; },
       ValidationOutcome::ranges, kRangeMessage},
      {"a reading far below the double range is a number in range",
       [](AlignmentJob& j) { j.actualReading[stationary][top] = "1e-99999"; }, ValidationOutcome::none,
       kNoMessage},
      {"a reading too finely divided to be worked with exactly",
       [](AlignmentJob& j) { j.actualReading[stationary][top] = "1e-100001"; }, ValidationOutcome::ranges,
       kRangeMessage},
      {"sag at its field's limit", [](AlignmentJob& j) { j.bracketSag = "-999999"; }, ValidationOutcome::none,
       kNoMessage},
      {"offset ignored outside criterion 2", [](AlignmentJob& j) { j.rearFootOffset = "1e999"; },
       ValidationOutcome::none, kNoMessage},
      {"offset under criterion 2",
       [](AlignmentJob& j) {
         j.alignmentCriteria = 2;
         j.frontFootOffset = "1e9";
       },
       ValidationOutcome::ranges, {"Desired Growth and Measured Bracket Sag", "Front Foot Vert Offset: 1e9 is out of range", "", ""}},
      {"rear offset typed under criterion 2",
       [](AlignmentJob& j) {
         j.alignmentCriteria = 2;
         j.rearFootOffset = "9e99";
         j.rearFootOffset = "9e99";
       },
       ValidationOutcome::ranges, {"Desired Growth and Measured Bracket Sag", "Rear Foot Vert Offset: 9e99 is out of range", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadValidJob(state.job);
    state.inputErrorLines = {"left", "over", "from", "before"};
    c.edit(state.job);
    EXPECT_EQ(CheckJob(state), c.outcome);
    EXPECT_EQ(state.inputErrorLines, c.lines);
  }
}

// The second FACE dial of a rim-and-face job is checked as the first one is: its texts
// named by box, its range and its sum; it counts only when one of its boxes is filled.
TEST_F(CheckJobTest, SecondFaceDialIsCheckedAsTheFirst) {
  struct SecondDialCase {
    const char* name;
    JobMethod method;
    DialTexts second;
    ValidationOutcome outcome;
    std::array<std::string, 4> lines;
  };
  const SecondDialCase cases[] = {
      {"no second dial", JobMethod::rimFace, {"", "", "", ""}, ValidationOutcome::none, kNoMessage},
      {"sum off by 2 passes", JobMethod::rimFace, {"0", "1", "3", ""}, ValidationOutcome::none, kNoMessage},
      {"sum off by 3", JobMethod::rimFace, {"0", "", "3", ""}, ValidationOutcome::sums, kSumMessage},
      {"out of range", JobMethod::rimFace, {"1000", "", "-1000", ""}, ValidationOutcome::ranges, kRangeMessage},
      {"not a number", JobMethod::rimFace, {"", "", "2-", ""}, ValidationOutcome::notANumber,
       {"Rim and Face Readings", "2nd FACE Bottom: 2- is not a number", "", ""}},
      {"a reverse-indicator job has none", JobMethod::reverse, {"x", "", "9", ""}, ValidationOutcome::none,
       kNoMessage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadValidJob(state.job);
    AlignmentJob& job = state.job;
    job.method = c.method;
    job.faceDiameter = "5";
    job.actualReading[moveable] = TypedOf(DialTexts{"0", "-0.25", "-1", "-0.75"});
    job.secondFace = TypedOf(c.second);
    state.inputErrorLines = {"left", "over", "from", "before"};
    EXPECT_EQ(CheckJob(state), c.outcome);
    EXPECT_EQ(state.inputErrorLines, c.lines);
  }
  // Passed, a second dial's empty boxes read 0 as the others do; no second dial stays empty.
  EXPECT_EQ(state.job.secondFace, TypedOf(DialTexts{"x", "", "9", ""}));
  LoadValidJob(state.job);
  state.job.method = JobMethod::rimFace;
  state.job.faceDiameter = "5";
  state.job.secondFace = TypedOf(DialTexts{"", "1", "", "-1"});
  ASSERT_EQ(CheckJob(state), ValidationOutcome::none);
  EXPECT_EQ(state.job.secondFace, TypedOf(DialTexts{"0", "1", "0", "-1"}));
}

// A millimetre job: the readings in mm, each limit and the sum rule taken exactly on the
// typed decimals (0.15 - 0.1 is 0.04999999999999999 in doubles, 0.06 - 0.01 is 0.05).
TEST_F(CheckJobTest, MillimetreLimitsAndSumRule) {
  struct Case {
    const char* name;
    DialTexts desired;
    DialTexts actual;
    ValidationOutcome outcome;
  };
  const Case cases[] = {
      {"sum off by exactly 0.05 passes", {}, {"0", "0.06", "0.01", "0"}, ValidationOutcome::none},
      {"sum off by exactly -0.05 passes", {}, {"0.1", "0", "0", "0.15"}, ValidationOutcome::none},
      {"sum off by 0.06 is refused", {}, {"0", "0.06", "0", "0"}, ValidationOutcome::sums},
      {"sum off by -0.051 is refused", {}, {"0", "0", "0", "0.051"}, ValidationOutcome::sums},
      // The actual readings' limit is what the 5-character box holds.
      {"range bounds pass", {"2.5", "2.5", "-2.5", "-2.5"}, {"9.99", "9.99", "-9.99", "-9.99"},
       ValidationOutcome::none},
      {"actual -10.0", {}, {"", "-10.0", "", "-10.0"}, ValidationOutcome::ranges},
      {"actual 9.991", {}, {"9.991", "", "9.991", ""}, ValidationOutcome::ranges},
      {"desired 2.51", {"2.51", "", "2.51", ""}, {}, ValidationOutcome::ranges},
      {"actual -25.01", {}, {"", "-25.01", "", "-25.01"}, ValidationOutcome::ranges},
      // 3 mils would be refused in an inch job; here 3 mm is out of range.
      {"actual 99 is out of range", {}, {"99", "", "99", ""}, ValidationOutcome::ranges},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AlignmentJob& job = state.job;
    job = AlignmentJob{};
    job.units = JobUnits::mm;
    job.d1CouplingSpan = "254";
    job.d2HubToFrontFoot = "203.2";
    job.d3FootToFoot = "508";
    job.desiredReading[moveable] = TypedOf(c.desired);
    job.actualReading[stationary] = TypedOf(c.actual);
    EXPECT_EQ(CheckJob(state), c.outcome);
  }
  // The inch job's sum rule is 2 mils: 0.06 passes there.
  state.job.units = JobUnits::inch;
  state.job.actualReading[stationary] = TypedOf(DialTexts{"0", "0.06", "0", "0"});
  state.job.desiredReading[moveable] = TypedOf(DialTexts{});
  EXPECT_EQ(CheckJob(state), ValidationOutcome::none);
}

TEST_F(CheckJobTest, ConvertsEveryTextBeforeAnyCheckAndKeepsTheNumbersOnFailure) {
  AlignmentJob& job = state.job;
  job.d1CouplingSpan = "0";
  job.desiredReading[stationary] = TypedOf(DialTexts{"1", "2", "3", "4"});
  job.desiredReading[moveable] = TypedOf(DialTexts{"5", "6x", "", "-8"});  // each read as stored
  EXPECT_EQ(CheckJob(state), ValidationOutcome::dimensions);
  const double stationaryValues[] = {1, 2, 3, 4}, moveableValues[] = {5, 6, 0, -8}, actualValues[] = {0, 8, 14, 6};
  for (std::size_t p = 0; p < 4; ++p) {
    EXPECT_EQ(NearestDouble(job.desiredReading[stationary][p]), stationaryValues[p]);
    EXPECT_EQ(NearestDouble(job.desiredReading[moveable][p]), moveableValues[p]);
    EXPECT_EQ(NearestDouble(job.actualReading[moveable][p]), actualValues[p]);
  }
  // Nothing is filled in when a check failed.
  EXPECT_EQ(job.desiredReading[moveable][bottom], "");
}

TEST_F(CheckJobTest, EmptyTextsBecomeZeroOnlyWhenEveryCheckPassed) {
  AlignmentJob& job = state.job;
  job.actualReading[moveable] = TypedOf(DialTexts{"", " 0 ", "", ""});
  EXPECT_EQ(CheckJob(state), ValidationOutcome::none);
  for (const auto& dial : job.desiredReading) EXPECT_EQ(dial, TypedOf(DialTexts{"0", "0", "0", "0"}));
  EXPECT_EQ(job.actualReading[stationary], TypedOf(DialTexts{"0", "-6", "-10", "-4"}));
  EXPECT_EQ(job.actualReading[moveable], TypedOf(DialTexts{"0", " 0 ", "0", "0"}));

  LoadValidJob(state.job);
  job.actualReading[stationary][right] = "";
  EXPECT_EQ(CheckJob(state), ValidationOutcome::sums);
  EXPECT_EQ(job.actualReading[stationary][right], "");
  EXPECT_EQ(job.desiredReading[stationary][top], "");
}

}  // namespace
}  // namespace korva
