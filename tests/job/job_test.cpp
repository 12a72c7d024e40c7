#include "job/job.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "job/program.h"
#include "job/program_state.h"
#include "support/exact_values.h"
#include "support/test_program.h"

namespace korva {

using test::Result;
using test::TypedOf;
using test::Dec;
namespace {

AlignmentJob FilledJob() {
  AlignmentJob job;
  job.company = "ACME";
  job.date = "12-22-2026";
  job.alignmentCriteria = 2;
  job.d1CouplingSpan = "10";
  job.d2HubToFrontFoot = "8";
  job.d3FootToFoot = "20";
  job.actualReading[stationary][top] = "5";
  job.desiredReading[moveable][left] = "-1";
  job.bracketSag = "4";
  job.frontFootOffset = "3";
  job.rearFootOffset = "5";
  job.offsetTolerance = "2";
  job.angularTolerance = "0.5";
  job.results.vertical.frontFootMove = Result(8.6);
  job.results.horizontal.slope = Result(-0.00005);
  job.softFootReading = {"1", "2", "3", "4"};
  job.runningSpeed = "1800";
  job.secondFace = {"1", "-1", "2", "0"};
  return job;
}

TEST(AlignmentJob, ResetEmptiesEverything) {
  test::TestProgram test;
  Program& program = test.program;
  program.state.job = FilledJob();
  ResetProgram(program);
  const AlignmentJob& job = program.state.job;
  EXPECT_TRUE(job.company.empty());
  EXPECT_TRUE(job.date.empty());
  EXPECT_EQ(job.alignmentCriteria, 0);
  EXPECT_EQ(NearestDouble(job.d1CouplingSpan), 0);
  EXPECT_TRUE(job.actualReading[stationary][top].IsEmpty());
  EXPECT_EQ(NearestDouble(job.actualReading[stationary][top]), 0);
  EXPECT_EQ(NearestDouble(job.bracketSag), 0);
  EXPECT_EQ(NearestDouble(job.offsetTolerance), 0);
  EXPECT_EQ(job.results.vertical.frontFootMove, ResultValue{});
  EXPECT_EQ(job.results.horizontal.slope, ResultValue{});
}

TEST(AlignmentJob, ClearEntriesResetsDimensionsAndTextsOnly) {
  AlignmentJob job = FilledJob();
  job.ClearEntries();
  EXPECT_EQ(NearestDouble(job.d1CouplingSpan), 0);
  EXPECT_EQ(NearestDouble(job.d2HubToFrontFoot), 0);
  EXPECT_EQ(NearestDouble(job.d3FootToFoot), 0);
  EXPECT_TRUE(job.actualReading[stationary][top].IsEmpty());
  EXPECT_TRUE(job.desiredReading[moveable][left].IsEmpty());
  EXPECT_TRUE(job.bracketSag.IsEmpty());
  EXPECT_TRUE(job.frontFootOffset.IsEmpty());
  EXPECT_TRUE(job.rearFootOffset.IsEmpty());
  EXPECT_EQ(job.softFootReading, (std::array<TypedNumber, 4>{}));
  EXPECT_EQ(job.secondFace, (std::array<TypedNumber, 4>{}));
  // Kept: project texts, criterion, tolerances, results. (A typed number is one value: its
  // text emptied is its number gone.)
  EXPECT_EQ(job.company, "ACME");
  EXPECT_EQ(job.date, "12-22-2026");
  EXPECT_EQ(job.alignmentCriteria, 2);
  EXPECT_EQ(NearestDouble(job.offsetTolerance), 2);
  EXPECT_EQ(NearestDouble(job.angularTolerance), 0.5);
  EXPECT_EQ(job.results.vertical.frontFootMove.value, 8.6);
  EXPECT_EQ(job.results.horizontal.slope.value, -0.00005);
  EXPECT_EQ(job.runningSpeed, "1800");
}

// The stationary machine's dimensions go with the other dimensions; the foot lock that
// needs them is kept.
TEST(AlignmentJob, ClearEntriesResetsTheStationaryDimensions) {
  AlignmentJob job = FilledJob();
  job.stationaryToInboardFeet = "6";
  job.stationaryFootToFoot = "24";
  job.verticalLockedFirst = 2;
  job.ClearEntries();
  EXPECT_EQ(NearestDouble(job.stationaryToInboardFeet), 0);
  EXPECT_EQ(NearestDouble(job.stationaryFootToFoot), 0);
  EXPECT_EQ(job.verticalLockedFirst, 2);
}

}  // namespace
}  // namespace korva
