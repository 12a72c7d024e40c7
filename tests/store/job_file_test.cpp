// The job file: values and passes that come back in the next run, durable commits, the
// files it refuses (left exactly as they were), and saves that fail without losing a value.
#include "store/job_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "store/job_values.h"
#include "store/sqlite_db.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

AlignmentJob TypedJob() {
  AlignmentJob job;
  job.company = "Acme Mill";
  for (int byte = 1; byte < 256; ++byte) job.engineer += static_cast<char>(byte);  // every code page 437 byte
  job.alignmentCriteria = 2;
  job.d1CouplingSpan = 10.25;
  job.d3FootToFoot = 0.1;
  job.actualReadingText[moveable][left] = "-6";
  job.bracketSagText = "4";
  job.bracketSag = 4;
  job.angularTolerance = 0.5;
  // A result's exact value comes back with its double: a shade above the 3 it shows.
  job.verticalShaftEndOffset.value = 3;
  job.verticalShaftEndOffset.exact = "1000000000000000001/333333333333333333";
  return job;
}

void ExpectSameJob(const AlignmentJob& actual, const AlignmentJob& expected) {
  const std::vector<JobValueRef> a = JobValueRefs(actual);
  const std::vector<JobValueRef> e = JobValueRefs(expected);
  ASSERT_EQ(a.size(), e.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(SameValue(a[i], e[i])) << a[i].name;
  EXPECT_EQ(actual.verticalShaftEndOffset.exact, expected.verticalShaftEndOffset.exact);
}

PassRecord Pass(const char* at, double verticalFrontFootMove, bool acceptable) {
  PassRecord pass;
  pass.recordedAt = at;
  pass.job = TypedJob();
  pass.job.verticalFrontFootMove = verticalFrontFootMove;
  pass.verticalAcceptable = acceptable;
  pass.horizontalAcceptable = true;
  return pass;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

TEST(JobFile, TheJobAndItsPassesComeBackInTheNextRun) {
  ScratchFolder folder;
  const std::string path = folder / "pump7.korva";
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);  // created
    ExpectSameJob(file->Job(), AlignmentJob{});
    ASSERT_TRUE(file->SaveJob(TypedJob()).saved);
    ASSERT_TRUE(file->AppendPass(Pass("2026-12-22T05:18:46+01:00", 9, false)).saved);
    ASSERT_TRUE(file->AppendPass(Pass("2026-12-22T05:40:00+01:00", 2, true)).saved);
    ASSERT_TRUE(file->AddPrintNote({"2026-12-22T05:41:00+01:00", "/dev/lp0", 0}).saved);
    ASSERT_TRUE(file->AddPrintNote({"2026-12-22T05:42:00+01:00", "|lp -o raw", 27}).saved);
  }
  EXPECT_FALSE(Exists(path + "-wal"));  // a run that ends leaves the one file
  ExpectSameJob(JobFile::Open(path, JobFile::Start::Keep)->Job(), Pass("", 2, true).job);  // a pass saves its job

  const std::vector<PassRecord> passes = ReadHistory(path);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].recordedAt, "2026-12-22T05:18:46+01:00");
  EXPECT_EQ(passes[0].job.verticalFrontFootMove, 9);
  EXPECT_FALSE(passes[0].verticalAcceptable);
  EXPECT_TRUE(passes[0].prints.empty());
  EXPECT_EQ(passes[1].job.verticalFrontFootMove, 2);
  EXPECT_TRUE(passes[1].verticalAcceptable);
  ExpectSameJob(passes[1].job, Pass("", 2, true).job);
  ASSERT_EQ(passes[1].prints.size(), 2u);
  EXPECT_EQ(passes[1].prints[0].destination, "/dev/lp0");
  EXPECT_EQ(passes[1].prints[0].faultNumber, 0);
  EXPECT_EQ(passes[1].prints[1].printedAt, "2026-12-22T05:42:00+01:00");
  EXPECT_EQ(passes[1].prints[1].faultNumber, 27);
}

// A run killed right after a save (nothing closed, nothing flushed by the program) still
// leaves the value in the file.
TEST(JobFile, ASaveThatReturnedSurvivesAKilledRun) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    const bool saved = file->SaveJob(TypedJob()).saved && file->AppendPass(Pass("t", 1, true)).saved;
    _exit(saved ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ExpectSameJob(JobFile::Open(path, JobFile::Start::Keep)->Job(), Pass("t", 1, true).job);
  EXPECT_EQ(ReadHistory(path).size(), 1u);
}

TEST(JobFile, OneProgramAtATime) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  auto first = JobFile::Open(path, JobFile::Start::Keep);
  for (const JobFile::Start start : {JobFile::Start::Keep, JobFile::Start::Afresh}) {
    try {
      JobFile::Open(path, start);
      ADD_FAILURE() << "a second open was let through";
    } catch (const JobFileError& e) {
      EXPECT_EQ(std::string(e.what()), path + ": open in another KORVA (a job is kept by one program at a time)");
    }
  }
  ASSERT_TRUE(first->SaveJob(TypedJob()).saved);
  EXPECT_EQ(ReadHistory(path).size(), 0u);  // reading the history is no second writer
  first.reset();
  ExpectSameJob(JobFile::Open(path, JobFile::Start::Keep)->Job(), TypedJob());
}

// Files that cannot be a job: a message naming the file and why, the file byte for byte
// as it was, and nothing made beside it.
TEST(JobFile, FilesThatAreNoUsableJobAreLeftAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* why;
    bool historyRefusesToo;
  };
  const auto write = [](const std::string& path, const std::string& bytes) { std::ofstream(path) << bytes; };
  const auto makeJob = [](const std::string& path) { JobFile::Open(path, JobFile::Start::Keep)->SaveJob(TypedJob()); };
  const Case cases[] = {
      {"a text file", [&](const std::string& p) { write(p, "Pump 7: shims added\n"); },
       "not a KORVA job file (not an SQLite database)", true},
      {"a short file that starts like SQLite", [&](const std::string& p) { write(p, std::string("SQLite format 3\0", 16)); },
       "not a KORVA job file (not an SQLite database)", true},
      {"another program's database",
       [](const std::string& p) {
         Database db(p, Database::Access::Create);
         db.Exec("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL); INSERT INTO invoices VALUES (1, 9.5)");
       },
       "not a KORVA job file (an SQLite database of something else)", true},
      {"a newer format",
       [&](const std::string& p) {
         makeJob(p);
         Database(p, Database::Access::Existing).Exec("PRAGMA user_version = 2");
       },
       "written by a newer KORVA (job file format 2; this one reads format 1)", true},
      {"a read-only file",
       [&](const std::string& p) {
         makeJob(p);
         chmod(p.c_str(), 0444);
       },
       "the file is read-only", false},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "not a regular file", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string path = folder / "job.korva";
    c.make(path);
    const std::string before = std::filesystem::is_regular_file(path) ? ReadWholeFile(path) : "";
    try {
      JobFile::Open(path, JobFile::Start::Keep);
      ADD_FAILURE() << "opened";
    } catch (const JobFileError& e) {
      EXPECT_EQ(std::string(e.what()), path + ": " + c.why);
    }
    if (c.historyRefusesToo) {
      try {
        ReadHistory(path);
        ADD_FAILURE() << "history read";
      } catch (const JobFileError& e) {
        EXPECT_EQ(std::string(e.what()), path + ": " + c.why);
      }
    }
    if (std::filesystem::is_regular_file(path)) {
      EXPECT_EQ(ReadWholeFile(path), before);
    }
    EXPECT_FALSE(Exists(path + "-wal"));
    EXPECT_FALSE(Exists(path + "-shm"));
    EXPECT_FALSE(Exists(path + "-journal"));
  }
}

TEST(JobFile, AReadOnlyFolderIsRefused) {
  ScratchFolder folder;
  const std::string inner = folder / "records";
  std::filesystem::create_directory(inner);
  const std::string path = inner + "/job.korva";
  JobFile::Open(path, JobFile::Start::Keep)->SaveJob(TypedJob());
  const std::string before = ReadWholeFile(path);
  chmod(inner.c_str(), 0555);
  for (const std::string& name : {path, inner + "/new.korva"}) {
    try {
      JobFile::Open(name, JobFile::Start::Keep);
      ADD_FAILURE() << "opened " << name;
    } catch (const JobFileError& e) {
      EXPECT_EQ(std::string(e.what()),
                name + ": the folder " + inner + " is read-only (the job file needs a writable folder for its journal)");
    }
  }
  EXPECT_EQ(ReadHistory(path).size(), 0u);  // reading needs no writable folder
  chmod(inner.c_str(), 0755);
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_FALSE(Exists(inner + "/new.korva"));
}

// The last-job file starts empty at each start, whatever it held, even something that
// is not a job at all.
TEST(JobFile, AfreshStartsWithAnEmptyJob) {
  ScratchFolder folder;
  const std::string path = folder / "last.korva";
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    file->SaveJob(TypedJob());
    file->AppendPass(Pass("t", 1, true));
  }
  ExpectSameJob(JobFile::Open(path, JobFile::Start::Afresh)->Job(), AlignmentJob{});
  EXPECT_EQ(ReadHistory(path).size(), 0u);

  std::ofstream(path) << "not a job";
  auto file = JobFile::Open(path, JobFile::Start::Afresh);
  EXPECT_TRUE(file->SaveJob(TypedJob()).saved);
  file.reset();
  ExpectSameJob(JobFile::Open(path, JobFile::Start::Keep)->Job(), TypedJob());
}

// A file removed (or moved away) while the job is open is written again, whole, under its
// name at the next save.
TEST(JobFile, AFileRemovedWhileOpenIsWrittenAgain) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  auto file = JobFile::Open(path, JobFile::Start::Keep);
  ASSERT_TRUE(file->SaveJob(TypedJob()).saved);
  ASSERT_TRUE(file->AppendPass(Pass("t", 1, true)).saved);
  std::filesystem::rename(path, folder / "moved.korva");

  AlignmentJob changed = TypedJob();
  changed.company = "Beta Works";
  ASSERT_TRUE(file->SaveJob(changed).saved);
  EXPECT_TRUE(file->AddPrintNote({"t2", "/dev/lp0", 0}).saved);
  file.reset();
  ExpectSameJob(JobFile::Open(path, JobFile::Start::Keep)->Job(), changed);
  const std::vector<PassRecord> passes = ReadHistory(path);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].prints.size(), 1u);
}

// A save that fails says why and keeps everything: the values, the pass and the print
// that could not be written go with the next save that can.
TEST(JobFile, AFailedSaveLosesNothing) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  auto file = JobFile::Open(path, JobFile::Start::Keep);
  ASSERT_TRUE(file->SaveJob(TypedJob()).saved);
  std::filesystem::rename(path, folder / "moved.korva");
  std::ofstream(path) << "someone else's file";

  AlignmentJob changed = TypedJob();
  changed.d2HubToFrontFoot = 8;
  const SaveResult failed = file->SaveJob(changed);
  EXPECT_FALSE(failed.saved);
  EXPECT_EQ(failed.why, "the file has been replaced by another one");
  EXPECT_FALSE(file->AppendPass(Pass("t", 3, false)).saved);
  EXPECT_FALSE(file->AddPrintNote({"t2", "/dev/lp0", 57}).saved);
  EXPECT_EQ(ReadWholeFile(path), "someone else's file");

  std::filesystem::remove(path);
  changed.company = "Beta Works";
  ASSERT_TRUE(file->SaveJob(changed).saved);
  file.reset();
  ExpectSameJob(JobFile::Open(path, JobFile::Start::Keep)->Job(), changed);
  const std::vector<PassRecord> passes = ReadHistory(path);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].job.verticalFrontFootMove, 3);
  ASSERT_EQ(passes[0].prints.size(), 1u);
  EXPECT_EQ(passes[0].prints[0].faultNumber, 57);
}

}  // namespace
}  // namespace korva::test
