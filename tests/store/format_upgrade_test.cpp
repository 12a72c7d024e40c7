// A job file of format 2 holds the figures of the older rule (the shaft-end offset and
// slope of the front foot's move, the foot offsets subtracted). Read as it stands or opened
// for writing, its job and passes carry the present rule's figures and verdicts, worked
// out exactly from their stored inputs: a history never mixes the two.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/result_rule_of_program.h"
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
  EXPECT_EQ(first.verticalFrontFootMove.exact, "43/5");
  EXPECT_EQ(first.verticalShaftEndOffset.exact, "6");
  EXPECT_EQ(first.verticalSlope.exact, "1/5000");
  EXPECT_EQ(first.horizontalShaftEndOffset.exact, "-1");
  EXPECT_EQ(first.horizontalSlope.exact, "0");
  EXPECT_FALSE(passes[0].verticalAcceptable);
  EXPECT_TRUE(passes[0].horizontalAcceptable);
  const AlignmentJob& second = passes[1].job;
  EXPECT_EQ(second.verticalFrontFootMove.exact, "71/5");
  EXPECT_EQ(second.verticalRearFootMove.exact, "121/5");
  EXPECT_EQ(second.verticalFrontFootMove.value, 14.2);
  EXPECT_EQ(second.verticalShaftEndOffset.exact, "77/10");
  EXPECT_EQ(second.verticalSlope.exact, "1/2000");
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
    EXPECT_EQ(job.verticalRearFootMove.exact, "121/5");
    EXPECT_EQ(job.verticalShaftEndOffset.exact, "77/10");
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

}  // namespace
}  // namespace korva::test
