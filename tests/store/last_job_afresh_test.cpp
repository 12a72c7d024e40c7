// The last-job file started afresh: a file that already holds a new job (its units and
// date, nothing else) is kept as it is, untouched; any other is emptied.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/job_file.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

TEST(LastJobAfresh, ANewJobIsKeptUntouchedAndAnyOtherEmptied) {
  ScratchFolder folder;
  const std::string path = folder / "last.korva";
  AlignmentJob dated;
  dated.date = "01-03-2027";
  {
    auto file = JobFile::Open(path, JobFile::Start::Afresh, JobFile::Owner::Korva, JobUnits::mm);
    dated.units = JobUnits::mm;
    ASSERT_TRUE(file->SaveJob(dated).saved);
  }
  const std::string before = ReadWholeFile(path);
  const auto written = std::filesystem::last_write_time(path);
  {
    auto file = JobFile::Open(path, JobFile::Start::Afresh, JobFile::Owner::Korva, JobUnits::mm);
    EXPECT_EQ(file->Job().date, "01-03-2027");
    EXPECT_EQ(file->Job().units, JobUnits::mm);
    EXPECT_EQ(file->Unsaved(dated), "");
  }
  EXPECT_TRUE(ReadWholeFile(path) == before) << "a new job was written again";
  EXPECT_EQ(std::filesystem::last_write_time(path), written);

  // Other units, a value typed, a pass: the file starts empty.
  const auto afresh = [&](JobUnits units) {
    return JobFile::Open(path, JobFile::Start::Afresh, JobFile::Owner::Korva, units)->Job();
  };
  EXPECT_EQ(afresh(JobUnits::inch).date, "");
  {
    auto file = JobFile::Open(path, JobFile::Start::Afresh, JobFile::Owner::Korva, JobUnits::inch);
    AlignmentJob typed;
    typed.company = "Acme";
    ASSERT_TRUE(file->SaveJob(typed).saved);
  }
  EXPECT_EQ(afresh(JobUnits::inch).company, "");
  {
    auto file = JobFile::Open(path, JobFile::Start::Afresh, JobFile::Owner::Korva, JobUnits::inch);
    PassRecord pass;
    pass.recordedAt = "t0";
    ASSERT_TRUE(file->AppendPass(pass).saved);
    AlignmentJob blank;
    ASSERT_TRUE(file->SaveJob(blank).saved);
  }
  EXPECT_TRUE(ReadHistory(path).size() == 1u);
  afresh(JobUnits::inch);
  EXPECT_TRUE(ReadHistory(path).empty());
}

}  // namespace
}  // namespace korva::test
