// A tool's addition to the last pass (a foot lock, a planned move) reaches that pass in the
// history, and only that pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/job_file.h"
#include "support/exact_values.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

PassRecord LockablePass(double front) {
  PassRecord pass;
  pass.recordedAt = "2026-12-22T09:00:00+01:00";
  pass.job.results.vertical.frontFootMove = Result(front);
  return pass;
}

PassRecord PassOf(const AlignmentJob& job) {
  PassRecord pass;
  pass.job = job;
  return pass;
}

TEST(PassAmendment, TheLastPassOfTheRunTakesTheTool) {
  ScratchFolder folder;
  const std::string path = folder / "pump7.korva";
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    ASSERT_TRUE(file->AppendPass(LockablePass(9)).saved);
    ASSERT_TRUE(file->AppendPass(LockablePass(2)).saved);
    AlignmentJob locked = LockablePass(2).job;
    locked.stationaryToInboardFeet = "6";
    locked.stationaryFootToFoot = "24";
    locked.passTools = kToolFootLock;
    locked.verticalLockedFirst = 2;
    locked.verticalLockedSecond = 3;
    ASSERT_TRUE(file->AmendLastPass(PassOf(locked), locked).saved);
    ASSERT_TRUE(file->AddPrintNote({"2026-12-22T09:05:00+01:00", "/dev/lp0", 0}).saved);
    EXPECT_EQ(file->Job().passTools, kToolFootLock);  // the job itself is saved with it
  }
  const std::vector<PassRecord> passes = ReadHistory(path);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].job.passTools, 0);
  EXPECT_EQ(passes[1].job.passTools, kToolFootLock);
  EXPECT_EQ(passes[1].job.verticalLockedFirst, 2);
  EXPECT_EQ(NearestDouble(passes[1].job.stationaryFootToFoot), 24);
  EXPECT_EQ(passes[1].job.results.vertical.frontFootMove.value, 2);
  EXPECT_EQ(passes[1].prints.size(), 1u);

  // A run with no pass of its own amends none: the job alone is kept.
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    AlignmentJob planned = file->Job();
    planned.passTools = kToolFootLock + kToolPlannedMove;
    ASSERT_TRUE(file->AmendLastPass(PassOf(planned), planned).saved);
  }
  EXPECT_EQ(ReadHistory(path)[1].job.passTools, kToolFootLock);
  EXPECT_EQ(JobFile::Open(path, JobFile::Start::Keep)->Job().passTools, kToolFootLock + kToolPlannedMove);
}

// An amendment that could not be saved yet is what the running program shows of the last
// pass, in the whole list and in the history page's excerpt alike.
TEST(PassAmendment, AnAmendmentNotYetSavedIsInTheExcerptAsInThePasses) {
  ScratchFolder folder;
  const std::string path = folder / "pump7.korva";
  auto file = JobFile::Open(path, JobFile::Start::Keep);
  ASSERT_TRUE(file->AppendPass(LockablePass(9)).saved);
  ASSERT_TRUE(file->AppendPass(LockablePass(2)).saved);
  std::filesystem::rename(path, folder / "moved.korva");
  std::ofstream(path) << "someone else's file";
  AlignmentJob locked = LockablePass(2).job;
  locked.passTools = kToolFootLock;
  EXPECT_FALSE(file->AmendLastPass(PassOf(locked), locked).saved);
  const std::vector<PassRecord> passes = file->Passes();
  ASSERT_FALSE(passes.empty());
  EXPECT_EQ(passes.back().job.passTools, kToolFootLock);
  const PassExcerpt excerpt = file->Excerpt(10);
  ASSERT_FALSE(excerpt.passes.empty());
  EXPECT_EQ(excerpt.passes.back().second.job.passTools, kToolFootLock);
}

}  // namespace
}  // namespace korva::test
