// A job file keeps the units of its job: a new job takes the units asked for, a job the
// file holds keeps its own and refuses others (the file untouched), and a file of the
// first format, which knew only inches, opens as an inch job.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/result_rule_of_program.h"
#include "store/job_file.h"
#include "store/result_rule.h"
#include "store/sqlite_db.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

std::string OpenRefusal(const std::string& path, JobUnits units) {
  try {
    JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, units);
  } catch (const JobFileError& e) {
    return e.what();
  }
  return "opened";
}

void ExpectNoLog(const std::string& path) {
  EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
  EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST(JobFileUnits, ANewJobTakesTheUnitsAskedForAndKeepsThem) {
  ScratchFolder folder;
  const std::string path = folder / "pump.korva";
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, JobUnits::mm);
    EXPECT_EQ(file->Job().units, JobUnits::mm);
    PassRecord pass;
    pass.job = file->Job();
    pass.job.d1CouplingSpan = "254";
    ASSERT_TRUE(file->AppendPass(pass).saved);
  }
  // The units were stored with the new job, before any value was typed.
  EXPECT_EQ(JobFile::Open(path, JobFile::Start::Keep)->Job().units, JobUnits::mm);
  EXPECT_EQ(JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, JobUnits::mm)->Job().units, JobUnits::mm);
  EXPECT_EQ(ReadHistory(path).at(0).job.units, JobUnits::mm);

  const std::string before = ReadWholeFile(path);
  EXPECT_EQ(OpenRefusal(path, JobUnits::inch),
            path + ": the job in this file is in mm (a job keeps its units): --units inch is refused");
  EXPECT_EQ(ReadWholeFile(path), before);
  ExpectNoLog(path);

  // Started afresh (the last-job file), the file's job is a new one in the units asked for.
  EXPECT_EQ(JobFile::Open(path, JobFile::Start::Afresh, JobFile::Owner::User, JobUnits::inch)->Job().units, JobUnits::inch);
  EXPECT_EQ(JobFile::Open(path, JobFile::Start::Keep)->Job().units, JobUnits::inch);
  EXPECT_EQ(JobFile::Open(folder / "plain.korva", JobFile::Start::Keep)->Job().units, JobUnits::inch);
}

// The method is kept as the units are: a new job takes the one asked for, a differing one
// refuses the file untouched, and a file that names none holds a reverse-indicator job.
TEST(JobFileUnits, ANewJobTakesTheMethodAskedForAndKeepsIt) {
  SetResultRule(RejudgeByTheProgram);
  ScratchFolder folder;
  const std::string path = folder / "pump.korva";
  const auto open = [&](std::optional<JobMethod> method) {
    return JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, std::nullopt, JobFile::Check::Passes, method);
  };
  EXPECT_EQ(open(JobMethod::rimFace)->Job().method, JobMethod::rimFace);
  EXPECT_EQ(open(std::nullopt)->Job().method, JobMethod::rimFace);
  EXPECT_EQ(open(JobMethod::rimFace)->Job().method, JobMethod::rimFace);
  const std::string before = ReadWholeFile(path);
  std::string refusal = "opened";
  try {
    open(JobMethod::reverse);
  } catch (const JobFileError& e) {
    refusal = e.what();
  }
  EXPECT_EQ(refusal, path + ": the job in this file is a rim-and-face job (a job keeps its method): --method "
                            "reverse is refused");
  EXPECT_EQ(ReadWholeFile(path), before);
  ExpectNoLog(path);

  const std::string old = folder / "old.korva";
  std::filesystem::copy_file(std::string(KORVA_TEST_FIXTURES) + "/version1.korva", old);
  EXPECT_EQ(JobFile::Open(old, JobFile::Start::Keep)->Job().method, JobMethod::reverse);
  EXPECT_EQ(JobFile::Open(folder / "new.korva", JobFile::Start::Keep)->Job().method, JobMethod::reverse);
}

// version1.korva was made by the program of the first format: the example job typed
// under "Desired Readings Known" with --job, one pass to the result screens.
TEST(JobFileUnits, AFileOfTheFirstFormatOpensAsAnInchJob) {
  SetResultRule(RejudgeByTheProgram);
  ScratchFolder folder;
  const std::string path = folder / "old.korva";
  std::filesystem::copy_file(std::string(KORVA_TEST_FIXTURES) + "/version1.korva", path);
  const std::string before = ReadWholeFile(path);

  const std::vector<PassRecord> passes = ReadHistory(path);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].job.units, JobUnits::inch);
  EXPECT_EQ(passes[0].job.results.vertical.frontFootMove.exact.Text(), "43/5");
  EXPECT_EQ(OpenRefusal(path, JobUnits::mm),
            path + ": the job in this file is in inch (a job keeps its units): --units mm is refused");
  EXPECT_EQ(ReadWholeFile(path), before);
  ExpectNoLog(path);

  {
    const AlignmentJob job = JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, JobUnits::inch)->Job();
    EXPECT_EQ(job.units, JobUnits::inch);
    EXPECT_EQ(job.company, "Acme Mill");
    EXPECT_EQ(job.alignmentCriteria, 1);
    EXPECT_EQ(NearestDouble(job.d1CouplingSpan), 10);
    EXPECT_EQ(NearestDouble(job.d3FootToFoot), 20);
    EXPECT_EQ(job.actualReading[stationary][bottom], "-10");
    EXPECT_EQ(NearestDouble(job.actualReading[moveable][bottom]), 14);
    EXPECT_EQ(NearestDouble(job.angularTolerance), 0.5);
    // Its results as the present rule gives them (the file's own were 43/9 and -1/18000).
    EXPECT_EQ(job.results.vertical.shaftEndOffset.exact.Text(), "6");
    EXPECT_EQ(job.results.horizontal.slope.exact.Text(), "0");
  }
  // Opened once, the file is of the present format and names its units.
  Database db(path, Database::Access::Existing);
  EXPECT_EQ(db.QueryInteger("PRAGMA user_version"), JobFile::kFormatVersion);
  EXPECT_EQ(db.QueryText("SELECT value FROM job_value WHERE name = 'units'"), "inch");
  EXPECT_EQ(db.QueryInteger("SELECT count(*) FROM pass"), 1);
}

}  // namespace
}  // namespace korva::test
