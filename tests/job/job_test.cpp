#include "job/job.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "job/program.h"
#include "support/test_program.h"

namespace korva {
namespace {

AlignmentJob FilledJob() {
  AlignmentJob job;
  job.company = "ACME";
  job.date = "12-22-2026";
  job.alignmentCriteria = 2;
  job.d1CouplingSpan = 10;
  job.d2HubToFrontFoot = 8;
  job.d3FootToFoot = 20;
  job.actualReadingText[stationary][top] = "5";
  job.actualReading[stationary][top] = 5;
  job.desiredReadingText[moveable][left] = "-1";
  job.desiredReading[moveable][left] = -1;
  job.bracketSagText = "4";
  job.bracketSag = 4;
  job.frontFootOffsetText = "3";
  job.frontFootOffset = 3;
  job.rearFootOffsetText = "5";
  job.rearFootOffset = 5;
  job.offsetTolerance = 2;
  job.angularTolerance = 0.5;
  job.verticalFrontFootMove = 8.6;
  job.horizontalSlope = -0.00005;
  job.softFootReadingText = {"1", "2", "3", "4"};
  job.runningSpeedText = "1800";
  job.secondFaceText = {"1", "-1", "2", "0"};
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
  EXPECT_EQ(job.d1CouplingSpan, 0);
  EXPECT_TRUE(job.actualReadingText[stationary][top].empty());
  EXPECT_EQ(job.actualReading[stationary][top], 0);
  EXPECT_EQ(job.bracketSag, 0);
  EXPECT_EQ(job.offsetTolerance, 0);
  EXPECT_EQ(job.verticalFrontFootMove, 0);
  EXPECT_EQ(job.horizontalSlope, 0);
}

TEST(AlignmentJob, ClearEntriesResetsDimensionsAndTextsOnly) {
  AlignmentJob job = FilledJob();
  job.ClearEntries();
  EXPECT_EQ(job.d1CouplingSpan, 0);
  EXPECT_EQ(job.d2HubToFrontFoot, 0);
  EXPECT_EQ(job.d3FootToFoot, 0);
  EXPECT_TRUE(job.actualReadingText[stationary][top].empty());
  EXPECT_TRUE(job.desiredReadingText[moveable][left].empty());
  EXPECT_TRUE(job.bracketSagText.empty());
  EXPECT_TRUE(job.frontFootOffsetText.empty());
  EXPECT_TRUE(job.rearFootOffsetText.empty());
  EXPECT_EQ(job.softFootReadingText, (std::array<std::string, 4>{}));
  EXPECT_EQ(job.secondFaceText, (std::array<std::string, 4>{}));
  // Kept: project texts, criterion, numbers converted earlier, tolerances, results.
  EXPECT_EQ(job.company, "ACME");
  EXPECT_EQ(job.date, "12-22-2026");
  EXPECT_EQ(job.alignmentCriteria, 2);
  EXPECT_EQ(job.actualReading[stationary][top], 5);
  EXPECT_EQ(job.desiredReading[moveable][left], -1);
  EXPECT_EQ(job.bracketSag, 4);
  EXPECT_EQ(job.frontFootOffset, 3);
  EXPECT_EQ(job.rearFootOffset, 5);
  EXPECT_EQ(job.offsetTolerance, 2);
  EXPECT_EQ(job.angularTolerance, 0.5);
  EXPECT_EQ(job.verticalFrontFootMove, 8.6);
  EXPECT_EQ(job.horizontalSlope, -0.00005);
  EXPECT_EQ(job.runningSpeedText, "1800");
}

// The stationary machine's dimensions go with the other dimensions; the foot lock that
// needs them is kept.
TEST(AlignmentJob, ClearEntriesResetsTheStationaryDimensions) {
  AlignmentJob job = FilledJob();
  job.stationaryToInboardFeet = 6;
  job.stationaryFootToFoot = 24;
  job.verticalLockedFirst = 2;
  job.ClearEntries();
  EXPECT_EQ(job.stationaryToInboardFeet, 0);
  EXPECT_EQ(job.stationaryFootToFoot, 0);
  EXPECT_EQ(job.verticalLockedFirst, 2);
}

}  // namespace
}  // namespace korva
