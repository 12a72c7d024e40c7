// The job file: values and passes that come back in the next run, durable commits, the
// files it refuses (left exactly as they were), and saves that fail without losing a value.
#include "store/job_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "job/job_fields.h"
#include "store/job_values.h"
#include "store/sqlite_db.h"
#include "support/exact_values.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

// A value of its own for the n-th element of the field table, valid by its row's rule:
// a text within its width, a number within its mask in the job's units, an integer within
// its largest.
template <typename T>
void SetDistinct(T& member, const T& reset, int n, const FieldRule& rule, const UnitsTable& units) {
  if constexpr (std::is_same_v<T, std::string>) {
    member = "v" + std::to_string(n);
  } else if constexpr (std::is_same_v<T, TypedNumber>) {
    const char* mask = MaskOf(rule, units);
    int whole = n;
    if (mask != nullptr) {
      int limit = 1;
      for (int d = 0; d < DigitsOf(mask).integer; ++d) limit *= 10;
      whole = n % limit;
    }
    member = TypedNumber(std::to_string(whole) + ".5");  // one decimal: what every number field holds in either units
  } else if constexpr (std::is_same_v<T, double>) {
    member = n + 0.5;
  } else if constexpr (std::is_same_v<T, bool>) {
    member = true;  // not the reset record's
  } else if constexpr (std::is_same_v<T, int>) {
    member = rule.largest > 0 ? 1 + n % rule.largest : n;
    if (rule.largest > 0 && member == reset) member = 1 + member % rule.largest;  // a foot pair's second foot is 1 when reset
  } else if constexpr (std::is_same_v<T, JobUnits>) {
    member = JobUnits::mm;  // not the reset record's
  } else if constexpr (std::is_same_v<T, JobMethod>) {
    member = JobMethod::rimFace;
  } else {
    member = Result(std::to_string(4 * n + 1) + "/4");
  }
}

// A member added to the record stops this from compiling until it is named here, and its
// name here is the reminder that the field table needs its row: the job file, the history
// and the forms go through that table, and the record below is built from it.
[[maybe_unused]] void NamesEveryMember(AlignmentJob& job) {
  [[maybe_unused]] auto& [company, engineer, projectTitle, stationaryEquipment, moveableEquipment, date, units, method,
                          alignmentCriteria, d1CouplingSpan, d2HubToFrontFoot, d3FootToFoot, actualReading,
                          desiredReading, bracketSag, frontFootOffset, rearFootOffset, faceDiameter, secondFace,
                          offsetTolerance, angularTolerance, softFootReading, runningSpeed, toleranceSource,
                          softFootChecks, softFootFound, thermalHeightText, thermalMaterial, thermalCoefficientText,
                          thermalAmbientText, thermalRunningText, thermalRearRunningText, couplingKind, spacerLength,
                          spacerAngleTolerance, computedReadingPosition, computedReadingText, stationaryToInboardFeet,
                          stationaryFootToFoot, passTools, verticalLockedFirst, verticalLockedSecond,
                          horizontalLockedFirst, horizontalLockedSecond, plannedVerticalFrontMove,
                          plannedVerticalRearMove, plannedHorizontalFrontMove, plannedHorizontalRearMove, results] = job;
}

// The job record with every element of the field table set to a value of its own.
AlignmentJob EveryMemberSet() {
  AlignmentJob job;
  AlignmentJob reset;
  int n = 0;
  for (const JobField& field : JobFields())
    for (std::size_t i = 0; i < field.elements.size(); ++i)
      std::visit([&](auto member) { SetDistinct(member(job, i), member(reset, i), ++n, field.rule, UnitsOf(job.units)); },
                 field.member);
  return job;
}

AlignmentJob TypedJob() {
  AlignmentJob job = EveryMemberSet();
  job.company = "Acme Mill";
  // A result's exact value comes back with its double: a shade above the 3 it shows.
  job.results.vertical.shaftEndOffset.value = 3;
  job.results.vertical.shaftEndOffset.exact = Result("1000000000000000001/333333333333333333").exact;
  return job;
}

// Whole records compared; a difference is named by the value's name.
void ExpectSameJob(const AlignmentJob& actual, const AlignmentJob& expected) {
  if (actual == expected) return;
  const std::vector<JobValueRef> a = JobValueRefs(actual);
  const std::vector<JobValueRef> e = JobValueRefs(expected);
  std::string differ;
  for (std::size_t i = 0; i < a.size() && i < e.size(); ++i) {
    if (!SameValue(a[i], e[i])) differ += " " + a[i].name;
  }
  ADD_FAILURE() << "the records differ in:" << (differ.empty() ? " a member that the job file does not name" : differ);
}

PassRecord Pass(const char* at, double verticalFrontFootMove, bool acceptable) {
  PassRecord pass;
  pass.recordedAt = at;
  pass.job = TypedJob();
  pass.job.results.vertical.frontFootMove = Result(verticalFrontFootMove);
  pass.verticalAcceptable = acceptable;
  pass.horizontalAcceptable = true;
  return pass;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A pass of its own for each file, so that a mixture of two files shows.
void MakeJobWithPasses(const std::string& path, const char* company, int passes) {
  auto file = JobFile::Open(path, JobFile::Start::Keep);
  AlignmentJob job = TypedJob();
  job.company = company;
  ASSERT_TRUE(file->SaveJob(job).saved);
  for (int i = 0; i < passes; ++i) {
    PassRecord pass = Pass((std::string(company) + " " + std::to_string(i)).c_str(), i, true);
    pass.job.company = company;
    ASSERT_TRUE(file->AppendPass(pass).saved);
  }
}

// The run that holds path open is killed after its saves: its log stays beside the file.
void KilledRunWithPasses(const std::string& path, const char* company, int passes) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    for (int i = 0; i < passes; ++i) {
      PassRecord pass = Pass((std::string(company) + " " + std::to_string(i)).c_str(), i, true);
      pass.job.company = company;
      if (!file->AppendPass(pass).saved) _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

std::vector<std::string> PassTimes(const std::string& path) {
  std::vector<std::string> times;
  for (const PassRecord& pass : ReadHistory(path)) times.push_back(pass.recordedAt);
  return times;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// A rollback journal as a run killed in a transaction leaves it: on the next opening
// SQLite writes its pages back into the file. Its pages are zeros, as no job's are.
std::string HotJournal(std::uint32_t filePages) {
  constexpr std::uint32_t kPage = 4096;
  std::string journal(512, '\0');
  const unsigned char magic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  for (std::size_t i = 0; i < sizeof magic; ++i) journal[i] = static_cast<char>(magic[i]);
  PutBigEndian(journal, 8, 2);   // records
  PutBigEndian(journal, 12, 0);  // checksum start: zero pages sum to it
  PutBigEndian(journal, 16, filePages);
  PutBigEndian(journal, 20, 512);
  PutBigEndian(journal, 24, kPage);
  for (std::uint32_t page : {2u, 3u}) {
    std::string record(4 + kPage + 4, '\0');
    PutBigEndian(record, 0, page);
    journal += record;
  }
  return journal;
}

TEST(JobFile, AJobAndItsPassesComeBackInTheNextRun) {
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
  EXPECT_EQ(passes[0].job.results.vertical.frontFootMove.value, 9);
  EXPECT_FALSE(passes[0].verticalAcceptable);
  EXPECT_TRUE(passes[0].prints.empty());
  EXPECT_EQ(passes[1].job.results.vertical.frontFootMove.value, 2);
  EXPECT_TRUE(passes[1].verticalAcceptable);
  ExpectSameJob(passes[1].job, Pass("", 2, true).job);
  ASSERT_EQ(passes[1].prints.size(), 2u);
  EXPECT_EQ(passes[1].prints[0].destination, "/dev/lp0");
  EXPECT_EQ(passes[1].prints[0].faultNumber, 0);
  EXPECT_EQ(passes[1].prints[1].printedAt, "2026-12-22T05:42:00+01:00");
  EXPECT_EQ(passes[1].prints[1].faultNumber, 27);
}

// Every element of the field table, each set to a value the reset record does not hold,
// comes back from the file as it went in.
TEST(JobFile, EveryRowOfTheFieldTableComesBack) {
  const AlignmentJob job = TypedJob();
  const AlignmentJob reset;
  const std::vector<JobValueRef> set = JobValueRefs(job);
  const std::vector<JobValueRef> unset = JobValueRefs(reset);
  ASSERT_EQ(set.size(), unset.size());
  for (std::size_t i = 0; i < set.size(); ++i) EXPECT_FALSE(SameValue(set[i], unset[i])) << set[i].name << " not set";

  ScratchFolder folder;
  const std::string path = folder / "every.korva";
  ASSERT_TRUE(JobFile::Open(path, JobFile::Start::Keep)->SaveJob(job).saved);
  ExpectSameJob(JobFile::Open(path, JobFile::Start::Keep)->Job(), job);
}

// The passes the running program keeps for the history page, unwritten ones included, and
// a print noted on a pass of the file chosen by its number.
TEST(JobFile, ThePassesAsKeptAndAPrintNotedOnAPassByNumber) {
  ScratchFolder folder;
  const std::string path = folder / "pump7.korva";
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    EXPECT_TRUE(file->Passes().empty());
    EXPECT_FALSE(file->AddPrintNoteToPass(1, {"t0", "x.prn", 0}).saved);
    ASSERT_TRUE(file->AppendPass(Pass("first", 9, false)).saved);
    ASSERT_TRUE(file->AppendPass(Pass("second", 2, true)).saved);
    ASSERT_TRUE(file->AddPrintNote({"t1", "/dev/lp0", 0}).saved);
    const std::vector<PassRecord> kept = file->Passes();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].recordedAt, "first");
    EXPECT_EQ(kept[1].job.results.vertical.frontFootMove.value, 2);
    ASSERT_EQ(kept[1].prints.size(), 1u);
  }
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    EXPECT_TRUE(file->AddPrintNoteToPass(1, {"t2", "again.prn", 0}).saved);
    EXPECT_FALSE(file->AddPrintNoteToPass(3, {"t3", "never.prn", 0}).saved);
    EXPECT_FALSE(file->AddPrintNoteToPass(0, {"t3", "never.prn", 0}).saved);
  }
  const std::vector<PassRecord> passes = ReadHistory(path);
  ASSERT_EQ(passes.size(), 2u);
  ASSERT_EQ(passes[0].prints.size(), 1u);
  EXPECT_EQ(passes[0].prints[0].destination, "again.prn");
  EXPECT_EQ(passes[0].prints[0].printedAt, "t2");
  EXPECT_EQ(passes[1].prints.size(), 1u);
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
         Database(p, Database::Access::Existing).Exec("PRAGMA user_version = 5");
       },
       "written by a newer KORVA (job file format 5; this one reads format 4)", true},
      {"KORVA's tables with other columns",
       [&](const std::string& p) {
         makeJob(p);
         Database db(p, Database::Access::Existing);
         db.Exec("PRAGMA journal_mode = DELETE");
         db.Exec("DROP TABLE job_value; CREATE TABLE job_value (key TEXT PRIMARY KEY, value)");
       },
       "damaged job file (the table job_value has no column name)", true},
      {"a damaged page",
       [&](const std::string& p) {
         makeJob(p);
         Database(p, Database::Access::Existing).Exec("PRAGMA journal_mode = DELETE");
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(4096);
         f << std::string(64, '\xff');
       },
       "the file is damaged at page 2", true},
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
    const std::vector<std::string> entries = Entries(folder.path());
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
      EXPECT_TRUE(ReadWholeFile(path) == before) << "the file was changed";
    }
    EXPECT_EQ(Entries(folder.path()), entries);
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
  changed.d2HubToFrontFoot = "8";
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
  EXPECT_EQ(passes[0].job.results.vertical.frontFootMove.value, 3);
  ASSERT_EQ(passes[0].prints.size(), 1u);
  EXPECT_EQ(passes[0].prints[0].faultNumber, 57);
}

// A killed run's log is the file's own and is taken in (as above); a log or journal that
// another file left, or that a replaced file left, is never played into the job: its
// passes stay as they were, and the log is set aside under a name that says so.
TEST(JobFile, ALogOrJournalOfAnotherFileIsNeverTakenIn) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  const std::string other = folder / "other.korva";
  MakeJobWithPasses(path, "Own", 1);
  const std::vector<std::string> own = PassTimes(path);
  const std::string before = ReadWholeFile(path);
  KilledRunWithPasses(other, "Other", 3);
  ASSERT_TRUE(Exists(other + "-wal"));

  struct Case {
    const char* name;
    const char* side;
    std::function<std::string()> log;
  };
  const Case cases[] = {
      {"another file's write-ahead log", "-wal", [&] { return ReadWholeFile(other + "-wal"); }},
      {"a hot journal of another file", "-journal",
       [&] { return HotJournal(static_cast<std::uint32_t>(before.size() / 4096)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
    std::filesystem::remove(path + "-wal.foreign");
    std::filesystem::remove(path + "-journal.foreign");
    const std::string log = c.log();
    std::ofstream(path + c.side, std::ios::binary) << log;

    EXPECT_EQ(PassTimes(path), own);  // --history reads it without the log
    EXPECT_TRUE(ReadWholeFile(path) == before) << "--history changed the file";
    EXPECT_TRUE(ReadWholeFile(path + c.side) == log) << "--history changed the log";
    {
      auto file = JobFile::Open(path, JobFile::Start::Keep);
      EXPECT_EQ(file->Notice(), path + c.side + " belonged to another file and was not taken in: it is now job.korva" +
                                    c.side + ".foreign");
      EXPECT_EQ(file->Job().company, "Own");
    }
    EXPECT_TRUE(ReadWholeFile(path + c.side + ".foreign") == log) << "the log set aside is not the log";
    EXPECT_FALSE(Exists(path + c.side));
    EXPECT_EQ(PassTimes(path), own);
  }
}

// A backup put in place of the job while it is open: the saves fail, and what the run
// leaves beside the name (its log and index) is gone, so the backup keeps its passes.
TEST(JobFile, AReplacedFileLeavesNothingBesideIt) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeJobWithPasses(path, "Backup", 1);
  std::filesystem::copy_file(path, folder / "backup.korva");
  const std::vector<std::string> backup = PassTimes(path);
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    ASSERT_TRUE(file->AppendPass(Pass("later 1", 1, true)).saved);
    ASSERT_TRUE(file->AppendPass(Pass("later 2", 2, true)).saved);
    std::filesystem::rename(folder / "backup.korva", path);
    EXPECT_EQ(file->SaveJob(AlignmentJob{}).why, "the file has been replaced by another one");
    EXPECT_FALSE(Exists(path + "-wal"));
    EXPECT_FALSE(Exists(path + "-shm"));
  }
  EXPECT_FALSE(Exists(path + "-wal"));
  EXPECT_EQ(PassTimes(path), backup);
  EXPECT_EQ(JobFile::Open(path, JobFile::Start::Keep)->Job().company, "Backup");
}

// Texts read from a file are what a field would have let the user type: no control
// codes, no more than the field holds. A number that its field could not hold is a
// damaged file, refused and left as it was.
TEST(JobFile, ValuesFromAFileObeyTheRulesOfTheFields) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeJobWithPasses(path, "Acme", 1);
  const auto put = [&](const std::string& table, const std::string& name, const std::string& valueSql) {
    Database db(path, Database::Access::Existing);
    db.Exec("UPDATE " + table + " SET value = " + valueSql + " WHERE name = '" + name + "'");
  };
  put("job_value", "company", "'A' || char(27) || ']0;owned' || char(7) || 'cme' || char(12)");
  put("job_value", "projectTitle", "'" + std::string(40, 'T') + "'");
  put("job_value", "actualReadingText[moveable][left]", "'123456789012'");
  put("pass_value", "engineer", "char(27) || '@J. Smith' || char(13) || char(10)");
  const AlignmentJob job = JobFile::Open(path, JobFile::Start::Keep)->Job();
  EXPECT_EQ(job.company, "A]0;ownedcme");
  EXPECT_EQ(job.projectTitle, std::string(25, 'T'));
  EXPECT_EQ(job.actualReading[moveable][left], "12345");
  EXPECT_EQ(ReadHistory(path).at(0).job.engineer, "@J. Smith");

  struct Case {
    const char* table;
    const char* name;
    const char* value;
    const char* why;
  };
  const Case cases[] = {
      {"job_value", "d1CouplingSpan", "12345.5", "the value d1CouplingSpan (12345.5 is not a value it can hold)"},
      {"job_value", "d2HubToFrontFoot", "8.125", "the value d2HubToFrontFoot (8.125 is not a value it can hold)"},
      {"job_value", "offsetTolerance", "100", "the value offsetTolerance (100 is not a value it can hold)"},
      {"job_value", "alignmentCriteria", "7", "the value alignmentCriteria (7 is not a value it can hold)"},
      {"job_value", "verticalSlope.exact", "'1/x'", "the value verticalSlope.exact (\"1/x\" is not a value it can hold)"},
      {"job_value", "bracketSagText", "9e999", "the value bracketSagText (inf is not a value it can hold)"},
      {"pass_value", "angularTolerance", "-100", "pass 1, the value angularTolerance (-100 is not a value it can hold)"},
  };
  const std::string good = ReadWholeFile(path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << good;
    put(c.table, c.name, c.value);
    const std::string before = ReadWholeFile(path);
    const std::string why = path + ": the file is damaged at " + c.why;
    try {
      if (std::string(c.table) == "job_value") JobFile::Open(path, JobFile::Start::Keep);
      ReadHistory(path);
      ADD_FAILURE() << "read";
    } catch (const JobFileError& e) {
      EXPECT_EQ(std::string(e.what()), why);
    }
    EXPECT_TRUE(ReadWholeFile(path) == before) << "the file was changed";
    EXPECT_FALSE(Exists(path + "-wal"));
  }
}

// The last-job file is KORVA's own: a link in its place is refused and what it points at
// is untouched, while links on the way to its folder are followed. A link that the user names is followed, and the file beside
// which the log is kept is the one it points at.
TEST(JobFile, LinksAreFollowedOnlyWhenTheUserNamesThem) {
  ScratchFolder folder;
  const std::string target = folder / "precious";
  std::ofstream(target) << "root:x:0:0:root:/root:/bin/bash\n";
  const std::string before = ReadWholeFile(target);
  std::filesystem::create_directory(folder / "korva");
  const std::string last = folder / "korva/last.korva";
  std::filesystem::create_symlink(target, last);
  std::filesystem::create_directory_symlink(folder.path(), folder / "linked");
  const std::string inLinked = folder / "linked/last.korva";
  for (const JobFile::Start start : {JobFile::Start::Afresh, JobFile::Start::Keep}) {
    try {
      JobFile::Open(last, start, JobFile::Owner::Korva);
      ADD_FAILURE() << "a link was followed";
    } catch (const JobFileError& e) {
      EXPECT_EQ(std::string(e.what()), last + ": a symbolic link (KORVA writes its own file only)");
    }
  }
  // A link on the way to the folder (a linked $HOME) is fine: the file is in the folder
  // it leads to.
  {
    auto file = JobFile::Open(inLinked, JobFile::Start::Afresh, JobFile::Owner::Korva);
    EXPECT_EQ(file->Path(), inLinked);
    EXPECT_TRUE(file->SaveJob(TypedJob()).saved);
    EXPECT_TRUE(Exists(folder / "last.korva-wal"));
  }
  ExpectSameJob(JobFile::Open(folder / "last.korva", JobFile::Start::Keep)->Job(), TypedJob());
  EXPECT_EQ(ReadWholeFile(target), before);
  EXPECT_FALSE(Exists(folder / "korva/last.korva-wal"));

  const std::string job = folder / "pump7.korva";
  const std::string named = folder / "named.korva";
  std::filesystem::create_symlink(job, named);  // to a file yet to be made: refused
  EXPECT_THROW(JobFile::Open(named, JobFile::Start::Keep), JobFileError);
  MakeJobWithPasses(job, "Acme", 0);
  {
    auto file = JobFile::Open(named, JobFile::Start::Keep);
    EXPECT_EQ(file->Path(), named);
    EXPECT_TRUE(file->SaveJob(TypedJob()).saved);
    EXPECT_TRUE(Exists(job + "-wal"));
    EXPECT_FALSE(Exists(named + "-wal"));
    EXPECT_THROW(JobFile::Open(job, JobFile::Start::Keep), JobFileError);  // one lock for both names
  }
  EXPECT_TRUE(std::filesystem::is_symlink(named));
  ExpectSameJob(JobFile::Open(job, JobFile::Start::Keep)->Job(), TypedJob());
}

// The last-job file of more than one name is someone's job too: a fresh start would
// empty it. The folder and the file are made private, whatever made them.
TEST(JobFile, TheLastJobFileIsPrivateAndOfOneName) {
  ScratchFolder folder;
  const std::string state = folder / "korva";
  std::filesystem::create_directory(state);
  chmod(state.c_str(), 0755);
  const std::string last = state + "/last.korva";
  const std::string job = folder / "pump7.korva";
  MakeJobWithPasses(job, "Acme", 2);
  std::filesystem::create_hard_link(job, last);
  const std::string before = ReadWholeFile(job);
  for (const JobFile::Start start : {JobFile::Start::Afresh, JobFile::Start::Keep}) {
    try {
      JobFile::Open(last, start, JobFile::Owner::Korva);
      ADD_FAILURE() << "a hard link was used";
    } catch (const JobFileError& e) {
      EXPECT_EQ(std::string(e.what()), last + ": a file with another name, a hard link (KORVA writes its own file only)");
    }
  }
  EXPECT_TRUE(ReadWholeFile(job) == before);
  EXPECT_EQ(PassTimes(job).size(), 2u);

  std::filesystem::remove(last);
  std::ofstream(last) << "";
  chmod(last.c_str(), 0644);
  JobFile::Open(last, JobFile::Start::Afresh, JobFile::Owner::Korva);
  struct stat st {};
  ASSERT_EQ(stat(state.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_EQ(stat(last.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  std::filesystem::remove(last);
  JobFile::Open(last, JobFile::Start::Afresh, JobFile::Owner::Korva);
  ASSERT_EQ(stat(last.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);  // made so, whatever the umask
}

}  // namespace
}  // namespace korva::test
