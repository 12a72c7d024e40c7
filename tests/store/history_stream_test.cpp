// The history read a pass at a time (--history) and the checks of an opening that read
// only what the program uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/job_file.h"
#include "store/sqlite_db.h"
#include "support/exact_values.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

PassRecord PassOf(const std::string& at, int move) {
  PassRecord pass;
  pass.recordedAt = at;
  pass.job.company = "Acme";
  pass.job.results.vertical.frontFootMove.value = move;
  pass.job.results.vertical.frontFootMove.exact = Result(std::to_string(move)).exact;
  return pass;
}

void MakeHistory(const std::string& path, int passes) {
  auto file = JobFile::Open(path, JobFile::Start::Keep);
  for (int i = 0; i < passes; ++i) {
    ASSERT_TRUE(file->AppendPass(PassOf("t" + std::to_string(i), i)).saved);
    if (i % 2 == 1) {
      ASSERT_TRUE(file->AddPrintNote({"p" + std::to_string(i), "x.pdf", i}).saved);
    }
  }
}

struct Streamed {
  std::size_t count = 0;
  PassRecord last;
  std::vector<PassRecord> passes;
  std::vector<std::size_t> numbers;
  bool started = false;
};

Streamed Stream(const std::string& path) {
  Streamed s;
  StreamHistory(
      path,
      [&](std::size_t count, const PassRecord& last) {
        s.started = true;
        s.count = count;
        s.last = last;
      },
      [&](const PassRecord& pass, std::size_t number) {
        s.passes.push_back(pass);
        s.numbers.push_back(number);
      });
  return s;
}

// A print noted on an older pass later, and one of a pass the file does not hold, come
// out where ReadHistory puts them.
TEST(HistoryStream, GivesThePassesAndPrintsThatReadHistoryGives) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeHistory(path, 5);
  ASSERT_TRUE(JobFile::Open(path, JobFile::Start::Keep)->AddPrintNoteToPass(1, {"late", "again.pdf", 0}).saved);
  Database(path, Database::Access::Existing)
      .Exec("INSERT INTO print_note (pass_id, printed_at, destination, fault_number) VALUES (99, 'x', 'gone', 0)");
  const std::vector<PassRecord> whole = ReadHistory(path);
  const Streamed s = Stream(path);
  ASSERT_EQ(s.count, whole.size());
  ASSERT_EQ(s.passes.size(), whole.size());
  EXPECT_EQ(s.last.recordedAt, whole.back().recordedAt);
  for (std::size_t i = 0; i < whole.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.numbers[i], i);
    EXPECT_EQ(s.passes[i].recordedAt, whole[i].recordedAt);
    EXPECT_EQ(s.passes[i].job.results.vertical.frontFootMove.exact.Text(), whole[i].job.results.vertical.frontFootMove.exact.Text());
    ASSERT_EQ(s.passes[i].prints.size(), whole[i].prints.size());
    for (std::size_t k = 0; k < whole[i].prints.size(); ++k) {
      EXPECT_EQ(s.passes[i].prints[k].destination, whole[i].prints[k].destination);
      EXPECT_EQ(s.passes[i].prints[k].faultNumber, whole[i].prints[k].faultNumber);
    }
  }
  EXPECT_EQ(whole[0].prints.size(), 1u);
  EXPECT_EQ(whole[1].prints.size(), 1u);

  const std::string empty = folder / "empty.korva";
  JobFile::Open(empty, JobFile::Start::Keep);
  const Streamed none = Stream(empty);
  EXPECT_TRUE(none.started);
  EXPECT_EQ(none.count, 0u);
  EXPECT_TRUE(none.passes.empty());
}

// A value no field could hold in a later pass refuses the file before anything is given,
// in ReadHistory's words.
TEST(HistoryStream, ABadValueRefusesTheFileBeforeTheFirstPass) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeHistory(path, 4);
  Database(path, Database::Access::Existing)
      .Exec("UPDATE pass_value SET value = 100 WHERE name = 'offsetTolerance' AND pass_id = 3");
  std::string whole;
  try {
    ReadHistory(path);
  } catch (const JobFileError& e) {
    whole = e.what();
  }
  EXPECT_EQ(whole, path + ": the file is damaged at pass 3, the value offsetTolerance (100 is not a value it can hold)");
  bool started = false;
  try {
    StreamHistory(path, [&](std::size_t, const PassRecord&) { started = true; },
                  [&](const PassRecord&, std::size_t) { started = true; });
    ADD_FAILURE() << "streamed";
  } catch (const JobFileError& e) {
    EXPECT_EQ(std::string(e.what()), whole);
  }
  EXPECT_FALSE(started);
}

// Damage in an old pass's values, met where the passes are read without the integrity
// check, is said in the one line that the check gives: where it is.
TEST(HistoryStream, DamageMetWhileReadingSaysWhereItIs) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeHistory(path, 300);
  std::int64_t page = 0;
  {
    Database db(path, Database::Access::Existing);
    db.Exec("PRAGMA journal_mode = DELETE");
    try {
      page = db.QueryInteger("SELECT min(pageno) FROM dbstat WHERE name = 'pass_value' AND pagetype = 'leaf'");
    } catch (const StoreError&) {
      GTEST_SKIP() << "this SQLite has no dbstat table";
    }
  }
  ASSERT_GT(page, 1);
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((page - 1) * 4096);
    f << std::string(64, '\xff');
  }
  const std::string why = path + ": the file is damaged at page " + std::to_string(page);
  const auto refusal = [&](const std::function<void()>& open) {
    try {
      open();
    } catch (const JobFileError& e) {
      return std::string(e.what());
    }
    return std::string("opened");
  };
  EXPECT_EQ(refusal([&] { ReadHistory(path); }), why);
  EXPECT_EQ(refusal([&] { JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, std::nullopt, JobFile::Check::Whole); }),
            why);
  EXPECT_EQ(refusal([&] { JobFile::Open(path, JobFile::Start::Keep); }), why);
  EXPECT_EQ(refusal([&] { ReadHistoryExcerpt(path, 2, 1); }), why);  // the first pass is on that page
}

// With the judgement of the passes deferred, an old pass's bad value refuses the file when
// the opening finishes, in Open's words, with the file as it was; a good file is then
// written as any other.
TEST(HistoryStream, ADeferredJudgementRefusesAsOpenDoes) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeHistory(path, 4);
  const std::string good = ReadWholeFile(path);
  Database(path, Database::Access::Existing)
      .Exec("UPDATE pass_value SET value = 'abc' WHERE name = 'd1CouplingSpan' AND pass_id = 2");
  const std::string bad = ReadWholeFile(path);
  std::string why;
  try {
    JobFile::Open(path, JobFile::Start::Keep);
  } catch (const JobFileError& e) {
    why = e.what();
  }
  EXPECT_EQ(why, path + ": the file is damaged at pass 2, the value d1CouplingSpan (\"abc\" is not a value it can hold)");
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, std::nullopt, JobFile::Check::Deferred);
    EXPECT_EQ(file->FinishOpening(), why);
    EXPECT_FALSE(file->SaveJob(AlignmentJob{}).saved);
  }
  EXPECT_TRUE(ReadWholeFile(path) == bad) << "the file was changed";
  EXPECT_FALSE(std::filesystem::exists(path + "-wal"));

  std::ofstream(path, std::ios::binary | std::ios::trunc) << good;
  auto file = JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, std::nullopt, JobFile::Check::Deferred);
  EXPECT_EQ(file->Job().company, "Acme");
  EXPECT_EQ(file->FinishOpening(), "");
  AlignmentJob job;
  job.company = "Deferred Mill";
  EXPECT_TRUE(file->SaveJob(job).saved);
  file.reset();
  EXPECT_EQ(JobFile::Open(path, JobFile::Start::Keep)->Job().company, "Deferred Mill");
}

// A print's opening judges the job and the last pass, and the page's passes are judged as
// they are read: a bad value in a pass the page leaves out costs nothing and refuses
// nothing, one in a pass it shows refuses the file in the words every opening uses.
TEST(HistoryStream, APrintsOpeningReadsOnlyWhatItsPageShows) {
  const std::string damaged = "the file is damaged at pass ";
  const std::string why = ", the value d1CouplingSpan (\"abc\" is not a value it can hold)";
  const auto refusal = [](const std::function<void()>& open) {
    try {
      open();
    } catch (const JobFileError& e) {
      return std::string(e.what());
    }
    return std::string("opened");
  };
  const auto openForPrint = [](const std::string& path) {
    JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, std::nullopt, JobFile::Check::Job);
  };
  struct Case {
    int badPass;  // numbered from 1
    bool refusedByOpen;     // with Check::Job
    bool refusedByExcerpt;  // a page of the first and the latest three
  };
  const Case cases[] = {{3, false, false}, {10, true, true}, {1, false, true}, {8, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badPass);
    ScratchFolder folder;
    const std::string path = folder / "job.korva";
    MakeHistory(path, 10);
    Database(path, Database::Access::Existing)
        .Exec("UPDATE pass_value SET value = 'abc' WHERE name = 'd1CouplingSpan' AND pass_id = " +
              std::to_string(c.badPass));
    const std::string line = path + ": " + damaged + std::to_string(c.badPass) + why;
    EXPECT_EQ(refusal([&] { JobFile::Open(path, JobFile::Start::Keep); }), line);
    EXPECT_EQ(refusal([&] { openForPrint(path); }), c.refusedByOpen ? line : "opened");
    EXPECT_EQ(refusal([&] { ReadHistoryExcerpt(path, SIZE_MAX, 3); }), c.refusedByExcerpt ? line : "opened");
  }
}

}  // namespace
}  // namespace korva::test
