// What a job file may hold: exactly the schema KORVA makes, and values of the kinds their
// fields store. Anything else is refused alike by --job, --history and --print, the file
// left as it was, and no refusal carries a control code of the file to the terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "store/job_file.h"
#include "store/message_text.h"
#include "store/sqlite_db.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

// A job of four passes, each with a print.
void MakeJob(const std::string& path) {
  auto file = JobFile::Open(path, JobFile::Start::Keep);
  AlignmentJob job;
  job.company = "Acme Mill";
  job.d1CouplingSpan = "10";
  ASSERT_TRUE(file->SaveJob(job).saved);
  for (int i = 0; i < 4; ++i) {
    PassRecord pass;
    pass.recordedAt = "2026-12-22T09:0" + std::to_string(i) + ":00+01:00";
    pass.job = job;
    ASSERT_TRUE(file->AppendPass(pass).saved);
    ASSERT_TRUE(file->AddPrintNote({"2026-12-22T09:30:00+01:00", "(default)", 0}).saved);
  }
}

std::string RefusalOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const JobFileError& e) {
    return e.what();
  }
  return "(not refused)";
}

// Refused by the opening for --job (and the one of --print) and by the reading of
// --history and --print, with the same line, and the folder left as it was.
void ExpectRefusedAlike(const ScratchFolder& folder, const std::string& path, const std::string& why) {
  const std::string before = ReadWholeFile(path);
  EXPECT_EQ(RefusalOf([&] { JobFile::Open(path, JobFile::Start::Keep); }), path + ": " + why);
  EXPECT_EQ(RefusalOf([&] { ReadHistory(path); }), path + ": " + why);
  EXPECT_TRUE(ReadWholeFile(path) == before) << "the file was changed";
  for (const char* side : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(std::filesystem::exists(path + side)) << side;
  (void)folder;
}

TEST(JobFileContent, NothingButTheSchemaKorvaMakes) {
  struct Case {
    const char* name;
    const char* sql;
    const char* why;
  };
  const Case cases[] = {
      {"a trigger that empties the history",
       "CREATE TRIGGER wipe AFTER INSERT ON job_value BEGIN DELETE FROM pass; END",
       "not a job file as KORVA writes it (it holds the trigger wipe, which KORVA never makes)"},
      {"a trigger that raises a terminal string",
       "CREATE TRIGGER t BEFORE UPDATE ON job_value BEGIN SELECT RAISE(ABORT, '\x1b]0;owned\x07'); END",
       "not a job file as KORVA writes it (it holds the trigger t, which KORVA never makes)"},
      {"a view", "CREATE VIEW v AS SELECT * FROM pass",
       "not a job file as KORVA writes it (it holds the view v, which KORVA never makes)"},
      {"an index", "CREATE INDEX by_time ON pass (recorded_at)",
       "not a job file as KORVA writes it (it holds the index by_time, which KORVA never makes)"},
      {"a table", "CREATE TABLE notes (text)",
       "not a job file as KORVA writes it (it holds the table notes, which KORVA never makes)"},
      {"a column", "ALTER TABLE pass ADD COLUMN remark TEXT",
       "not a job file as KORVA writes it (the table pass is not as KORVA makes it)"},
      {"a table of the same columns, other constraints",
       "DROP TABLE print_note; CREATE TABLE print_note (id INTEGER PRIMARY KEY, pass_id INTEGER NOT NULL "
       "REFERENCES pass (id) ON DELETE CASCADE, printed_at TEXT NOT NULL, destination TEXT NOT NULL, "
       "fault_number INTEGER NOT NULL)",
       "not a job file as KORVA writes it (the table print_note is not as KORVA makes it)"},
      {"a name with a terminal string", "CREATE TABLE \"x\x1b]0;owned\x07y\" (a)",
       "not a job file as KORVA writes it (it holds the table x]0;ownedy, which KORVA never makes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string path = folder / "job.korva";
    MakeJob(path);
    {
      Database db(path, Database::Access::Existing);
      db.Exec("PRAGMA journal_mode = DELETE");
      db.Exec(c.sql);
    }
    ExpectRefusedAlike(folder, path, c.why);
  }
}

// A killed run's log that adds a trigger (and nothing else) is no log of the file's own:
// it is set aside, and the passes stay.
TEST(JobFileContent, ALogThatAddsATriggerIsNotTakenIn) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeJob(path);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Database db(path, Database::Access::Existing);
    db.Exec("CREATE TRIGGER wipe AFTER INSERT ON job_value BEGIN DELETE FROM pass; END");
    _exit(0);  // killed: the log stays beside the file
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
  std::string notice;
  EXPECT_EQ(ReadHistory(path, &notice).size(), 4u);
  EXPECT_EQ(notice, path + ": a log beside it belongs to another file and was left out");
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    EXPECT_EQ(file->Notice(),
              path + "-wal belonged to another file and was not taken in: it is now job.korva-wal.foreign");
    AlignmentJob job = file->Job();
    job.company = "Acme Pulp";
    ASSERT_TRUE(file->SaveJob(job).saved);
  }
  EXPECT_EQ(ReadHistory(path).size(), 4u);
  Database db(path, Database::Access::Existing);
  EXPECT_EQ(db.QueryInteger("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"), 0);
}

// Every connection: no schema code of the file's is trusted, and the schema cannot be
// written, even on purpose.
TEST(JobFileContent, EveryConnectionIsDefensive) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeJob(path);
  Database db(path, Database::Access::Existing);
  EXPECT_EQ(db.QueryInteger("PRAGMA trusted_schema"), 0);
  db.Exec("PRAGMA writable_schema = ON");
  EXPECT_THROW(db.Exec("UPDATE sqlite_schema SET sql = sql"), StoreError);
}

TEST(JobFileContent, MessagesCarryNoControlCodes) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain: 12 mils", "plain: 12 mils"},
      {"\x1b]0;owned\x07 title", "]0;owned title"},
      {"two\r\nlines\ttab", "twolinestab"},
      {"C1 \xc2\x9b" "31m and \xc2\x85 next", "C1 31m and  next"},
      {"raw \x9b" "31m", "raw ?31m"},
      {"cut \xe2\x82", "cut ??"},
      {"r\xc3\xa9sum\xc3\xa9 \xe2\x80\x94 \x7f", "r\xc3\xa9sum\xc3\xa9 \xe2\x80\x94 "},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(MessageText(text), shown) << text;
}

// A value stored in another kind than its field's is a damaged file, whether it is in the
// job in hand or in a pass; and --job judges a file as --history and --print do.
TEST(JobFileContent, ValuesOfTheWrongKindAreRefusedAlike) {
  struct Case {
    const char* sql;
    const char* why;
  };
  const Case cases[] = {
      {"UPDATE job_value SET value = 'abc' WHERE name = 'd1CouplingSpan'",
       "the file is damaged at the value d1CouplingSpan (\"abc\" is not a value it can hold)"},
      {"UPDATE job_value SET value = '10 in' WHERE name = 'd1CouplingSpan'",
       "the file is damaged at the value d1CouplingSpan (\"10 in\" is not a value it can hold)"},
      {"INSERT OR REPLACE INTO job_value VALUES ('alignmentCriteria', 1.9)",
       "the file is damaged at the value alignmentCriteria (1.9 is not a value it can hold)"},
      {"INSERT OR REPLACE INTO job_value VALUES ('alignmentCriteria', '1')",
       "the file is damaged at the value alignmentCriteria (\"1\" is not a value it can hold)"},
      {"UPDATE job_value SET value = 5 WHERE name = 'company'",
       "the file is damaged at the value company (5 is not a value it can hold)"},
      {"INSERT OR REPLACE INTO job_value VALUES ('engineer', NULL)",
       "the file is damaged at the value engineer (no value is not a value it can hold)"},
      {"UPDATE pass_value SET value = 'abc' WHERE name = 'd1CouplingSpan' AND pass_id = 2",
       "the file is damaged at pass 2, the value d1CouplingSpan (\"abc\" is not a value it can hold)"},
      {"UPDATE pass SET recorded_at = x'00' WHERE id = 3",
       "the file is damaged at pass 3, the column recorded_at (no value is not a value it can hold)"},
      {"UPDATE pass SET vertical_acceptable = 'yes' WHERE id = 1",
       "the file is damaged at pass 1, the column vertical_acceptable (\"yes\" is not a value it can hold)"},
      {"UPDATE print_note SET fault_number = 'none' WHERE pass_id = 4",
       "the file is damaged at pass 4, a print's column fault_number (\"none\" is not a value it can hold)"},
      // A millimetre job's dimensions take one decimal: 10.25 would show as 10.3 and count
      // as 10.25. The units come after D1 in the file's order.
      {"UPDATE job_value SET value = 'mm' WHERE name = 'units';"
       "UPDATE pass_value SET value = 'mm' WHERE name = 'units';"
       "UPDATE job_value SET value = 10.25 WHERE name = 'd1CouplingSpan'",
       "the file is damaged at the value d1CouplingSpan (10.25 is not a value it can hold in mm)"},
      {"UPDATE job_value SET value = 'mm' WHERE name = 'units';"
       "UPDATE pass_value SET value = 'mm' WHERE name = 'units';"
       "UPDATE pass_value SET value = 10.25 WHERE name = 'd1CouplingSpan' AND pass_id = 2",
       "the file is damaged at pass 2, the value d1CouplingSpan (10.25 is not a value it can hold in mm)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    ScratchFolder folder;
    const std::string path = folder / "job.korva";
    MakeJob(path);
    Database(path, Database::Access::Existing).Exec(c.sql);
    ExpectRefusedAlike(folder, path, c.why);
  }
}

TEST(JobFileContent, AnInchJobsDimensionKeepsItsTwoDecimals) {
  ScratchFolder folder;
  const std::string path = folder / "job.korva";
  MakeJob(path);
  Database(path, Database::Access::Existing).Exec("UPDATE job_value SET value = 10.25 WHERE name = 'd1CouplingSpan'");
  EXPECT_EQ(NearestDouble(JobFile::Open(path, JobFile::Start::Keep)->Job().d1CouplingSpan), 10.25);
}

}  // namespace
}  // namespace korva::test
