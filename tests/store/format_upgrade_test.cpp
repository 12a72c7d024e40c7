// A job file of format 2 holds the figures of the older rule (the shaft-end offset and
// slope of the front foot's move, the foot offsets subtracted). Read as it stands or opened
// for writing, its job and passes carry the present rule's figures and verdicts, worked
// out exactly from their stored inputs: a history never mixes the two.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/result_rule_of_program.h"
#include "compute/compute_alignment.h"
#include "store/job_file.h"
#include "store/result_rule.h"
#include "store/sqlite_db.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

// version2.korva was made by the program of format 2: the example job (D1 10, D2 8, D3
// 20; STAT 0 -6 -10 -4, MOVE 0 8 14 6), tolerances 5 and 0.5; one pass under "Desired
// Readings Known" and one under "Grownth & Sag Known" with sag 2 and foot offsets 3 and 5.
// That program found both passes ACCEPTABLE (offsets 43/9 and 41/9, below 5).
class FormatUpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetResultRule(RejudgeByTheProgram);
    std::filesystem::copy_file(std::string(KORVA_TEST_FIXTURES) + "/version2.korva", path);
  }
  ScratchFolder folder;
  const std::string path = folder / "old.korva";
};

// The present rule: offset 6 and 0.2 mil/in, then 14.2 and 24.2 (the offsets raise the
// target) with 7.7 and 0.5 mil/in; both vertical planes above 5, the horizontal -1 and 0.
void ExpectPresentRule(const std::vector<PassRecord>& passes) {
  ASSERT_EQ(passes.size(), 2u);
  const AlignmentJob& first = passes[0].job;
  EXPECT_EQ(first.results.vertical.frontFootMove.exact.Text(), "43/5");
  EXPECT_EQ(first.results.vertical.shaftEndOffset.exact.Text(), "6");
  EXPECT_EQ(first.results.vertical.slope.exact.Text(), "1/5000");
  EXPECT_EQ(first.results.horizontal.shaftEndOffset.exact.Text(), "-1");
  EXPECT_EQ(first.results.horizontal.slope.exact.Text(), "0");
  EXPECT_FALSE(passes[0].verticalAcceptable);
  EXPECT_TRUE(passes[0].horizontalAcceptable);
  const AlignmentJob& second = passes[1].job;
  EXPECT_EQ(second.results.vertical.frontFootMove.exact.Text(), "71/5");
  EXPECT_EQ(second.results.vertical.rearFootMove.exact.Text(), "121/5");
  EXPECT_EQ(second.results.vertical.frontFootMove.value, 14.2);
  EXPECT_EQ(second.results.vertical.shaftEndOffset.exact.Text(), "77/10");
  EXPECT_EQ(second.results.vertical.slope.exact.Text(), "1/2000");
  EXPECT_FALSE(passes[1].verticalAcceptable);
  EXPECT_TRUE(passes[1].horizontalAcceptable);
}

TEST_F(FormatUpgradeTest, ReadAsItStandsTheFileIsUnchangedAndItsPassesFollowThePresentRule) {
  const std::string before = ReadWholeFile(path);
  ExpectPresentRule(ReadHistory(path));
  EXPECT_EQ(ReadWholeFile(path), before);
}

TEST_F(FormatUpgradeTest, OpenedForWritingTheFileIsRewrittenOnceInThePresentFormat) {
  {
    const auto file = JobFile::Open(path, JobFile::Start::Keep);
    const AlignmentJob& job = file->Job();  // the job in hand, as the second pass left it
    EXPECT_EQ(job.alignmentCriteria, 2);
    EXPECT_EQ(job.results.vertical.rearFootMove.exact.Text(), "121/5");
    EXPECT_EQ(job.results.vertical.shaftEndOffset.exact.Text(), "77/10");
  }
  {
    Database db(path, Database::Access::Existing);
    EXPECT_EQ(db.QueryInteger("PRAGMA user_version"), JobFile::kFormatVersion);
    EXPECT_EQ(db.QueryInteger("SELECT count(*) FROM pass WHERE vertical_acceptable = 0"), 2);
    EXPECT_EQ(db.QueryText("SELECT value FROM pass_value WHERE pass_id = (SELECT min(id) FROM pass) AND "
                           "name = 'verticalShaftEndOffset.exact'"),
              "6");
    EXPECT_EQ(db.QueryText("SELECT value FROM job_value WHERE name = 'verticalSlope.exact'"), "1/2000");
  }
  ExpectPresentRule(ReadHistory(path));
  ExpectPresentRule(JobFile::Open(path, JobFile::Start::Keep)->Passes());
}

// version3.korva was made by the program of format 3, which kept each typed number twice
// (its text and its double) and each result twice (its double and its exact text): two
// passes of the example job with tolerances 5 and 0.5, soft-foot readings 2, 0, 1.5 and 0,
// a speed of 1800 and the stationary feet at 6.5 and 14.25; the first under "Desired
// Readings Known", the second under "Grownth & Sag Known" with sag 2 and foot offsets 3
// and 5.5 and a spacer coupling of 12.5 judged at 0.75; one print of the second pass.
class FormatThreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetResultRule(RejudgeByTheProgram);
    std::filesystem::copy_file(std::string(KORVA_TEST_FIXTURES) + "/version3.korva", path);
  }
  ScratchFolder folder;
  const std::string path = folder / "old.korva";
};

// Every value as the program of format 3 left it, read from the one form the present
// format keeps.
void ExpectFormatThreeValues(const std::vector<PassRecord>& passes) {
  ASSERT_EQ(passes.size(), 2u);
  const AlignmentJob& first = passes[0].job;
  EXPECT_EQ(first.d1CouplingSpan.text, "10");
  EXPECT_EQ(first.stationaryFootToFoot.text, "14.25");
  EXPECT_EQ(first.offsetTolerance.text, "5");
  EXPECT_EQ(first.angularTolerance.text, "0.5");
  EXPECT_EQ(first.actualReading[stationary][bottom].text, "-10");
  EXPECT_EQ(first.softFootReading[rearLeft].text, "1.5");
  EXPECT_EQ(first.runningSpeed.text, "1800");
  EXPECT_EQ(first.results.vertical.frontFootMove.exact.Text(), "43/5");
  EXPECT_EQ(first.results.vertical.frontFootMove.value, 8.6);
  EXPECT_EQ(first.results.vertical.shaftEndOffset.exact.Text(), "6");
  EXPECT_FALSE(passes[0].verticalAcceptable);
  EXPECT_TRUE(passes[0].horizontalAcceptable);
  const AlignmentJob& second = passes[1].job;
  EXPECT_EQ(second.rearFootOffset.text, "5.5");
  EXPECT_EQ(second.spacerLength.text, "12.5");
  EXPECT_EQ(second.spacerAngleTolerance.text, "0.75");
  EXPECT_EQ(second.results.vertical.rearFootMove.exact.Text(), "247/10");
  EXPECT_EQ(second.results.vertical.slope.exact.Text(), "21/40000");
  ASSERT_EQ(passes[1].prints.size(), 1u);
}

TEST_F(FormatThreeTest, ReadAsItStandsItsValuesReadAsTheyWereAndTheFileIsUnchanged) {
  const std::string before = ReadWholeFile(path);
  ExpectFormatThreeValues(ReadHistory(path));
  EXPECT_EQ(ReadWholeFile(path), before);
}

TEST_F(FormatThreeTest, OpenedForWritingItKeepsEachValueOnceWithTheCentreLinesOfItsPasses) {
  {
    const auto file = JobFile::Open(path, JobFile::Start::Keep);
    EXPECT_EQ(file->Job().rearFootOffset.text, "5.5");
    // The lines the graph page draws, worked out once by the step: as a computation gives them.
    for (const PassRecord& pass : file->Passes()) EXPECT_EQ(pass.job.results, ComputeAlignment(InputsOf(pass.job)));
    EXPECT_EQ(file->Job().results, ComputeAlignment(InputsOf(file->Job())));
  }
  Database db(path, Database::Access::Existing);
  EXPECT_EQ(db.QueryInteger("PRAGMA user_version"), JobFile::kFormatVersion);
  for (const char* table : {"job_value", "pass_value"}) {
    SCOPED_TRACE(table);
    const std::string from = std::string(" FROM ") + table;
    // The doubles kept beside the texts and the exact values are gone.
    EXPECT_EQ(db.QueryInteger("SELECT count(*)" + from + " WHERE name IN ('actualReading[stationary][right]', "
                              "'bracketSag', 'rearFootOffset', 'verticalFrontFootMove', 'horizontalSlope')"),
              0);
    // A number field's value is its text, in the field's plain form.
    EXPECT_EQ(db.QueryInteger("SELECT count(*)" + from + " WHERE name = 'd1CouplingSpan' AND value = '10'"),
              table == std::string("job_value") ? 1 : 2);
    EXPECT_EQ(db.QueryInteger("SELECT count(*)" + from + " WHERE typeof(value) = 'real' AND name NOT LIKE '%Line.%'"),
              0);
  }
  EXPECT_EQ(db.QueryText("SELECT value FROM job_value WHERE name = 'stationaryFootToFoot'"), "14.25");
  EXPECT_NE(db.QueryText("SELECT value FROM job_value WHERE name = 'verticalMeasuredLine.perInch'"), "0");
  ExpectFormatThreeValues(ReadHistory(path));
}

}  // namespace
}  // namespace korva::test
