#include "store/job_file_schema.h"

#include <cstdint>
#include <map>

#include "job/cp437.h"
#include "store/job_file.h"
#include "store/sqlite_db.h"

namespace korva {

namespace {

// job_value: the job in hand, one row per named value of the record.
// pass, pass_value: each pass that reached the result screens, with the whole record.
// print_note: each print of a pass, with its destination and its outcome.
constexpr const char* kSchema = R"(
CREATE TABLE job_value (name TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
CREATE TABLE pass (
  id INTEGER PRIMARY KEY,
  recorded_at TEXT NOT NULL,
  vertical_acceptable INTEGER NOT NULL,
  horizontal_acceptable INTEGER NOT NULL);
CREATE TABLE pass_value (
  pass_id INTEGER NOT NULL REFERENCES pass (id),
  name TEXT NOT NULL,
  value,
  PRIMARY KEY (pass_id, name)) WITHOUT ROWID;
CREATE TABLE print_note (
  id INTEGER PRIMARY KEY,
  pass_id INTEGER NOT NULL REFERENCES pass (id),
  printed_at TEXT NOT NULL,
  destination TEXT NOT NULL,
  fault_number INTEGER NOT NULL);
)";

constexpr const char* kTables[] = {"job_value", "pass", "pass_value", "print_note"};

[[noreturn]] void Refuse(const std::string& path, const std::string& why) { throw JobFileError(path + ": " + why); }

}  // namespace

void CreateSchema(Database& db) {
  db.Exec("BEGIN IMMEDIATE");
  try {
    db.Exec(kSchema);
    db.Exec("PRAGMA application_id = " + std::to_string(JobFile::kApplicationId));
    db.Exec("PRAGMA user_version = " + std::to_string(JobFile::kFormatVersion));
    db.Exec("COMMIT");
  } catch (...) {
    if (db.InTransaction()) db.Exec("ROLLBACK");
    throw;
  }
}

bool CheckSchema(Database& db, const std::string& path) {
  try {
    const std::int64_t applicationId = db.QueryInteger("PRAGMA application_id");
    const std::int64_t version = db.QueryInteger("PRAGMA user_version");
    const std::int64_t objects = db.QueryInteger("SELECT count(*) FROM sqlite_schema");
    if (applicationId == 0 && version == 0 && objects == 0) return true;
    if (applicationId != JobFile::kApplicationId) {
      Refuse(path, "not a KORVA job file (an SQLite database of something else)");
    }
    if (version > JobFile::kFormatVersion) {
      Refuse(path, "written by a newer KORVA (job file format " + std::to_string(version) + "; this one reads format " +
                       std::to_string(JobFile::kFormatVersion) + ")");
    }
    for (const char* table : kTables) {
      Statement s = db.Prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1");
      s.Bind(1, std::string(table));
      if (!s.Step() || s.Integer(0) != 1) Refuse(path, std::string("damaged job file (no table ") + table + ")");
    }
    const std::string check = db.QueryText("PRAGMA quick_check");
    if (check != "ok") Refuse(path, "damaged job file (" + check + ")");
    return false;
  } catch (const StoreError& e) {
    Refuse(path, std::string("not a usable KORVA job file (") + e.what() + ")");
  }
}

void BindJobValue(Statement& s, int index, const JobValueRef& ref) {
  if (const auto* text = std::get_if<std::string*>(&ref.field)) {
    s.Bind(index, Cp437TextToUtf8(**text));
  } else if (const auto* number = std::get_if<double*>(&ref.field)) {
    s.Bind(index, **number);
  } else {
    s.Bind(index, *std::get<int*>(ref.field));
  }
}

void ReadJobValues(Statement& rows, AlignmentJob& job) {
  std::map<std::string, JobValueRef> byName;
  for (JobValueRef& ref : JobValueRefs(job)) byName.emplace(ref.name, std::move(ref));
  while (rows.Step()) {
    const auto found = byName.find(rows.Text(0));
    if (found == byName.end()) continue;
    const JobValueRef& ref = found->second;
    if (const auto* text = std::get_if<std::string*>(&ref.field)) {
      if (rows.IsText(1)) **text = Cp437Text(rows.Text(1));
    } else if (const auto* number = std::get_if<double*>(&ref.field)) {
      if (rows.IsNumber(1)) **number = rows.Real(1);
    } else if (rows.IsNumber(1)) {
      *std::get<int*>(ref.field) = static_cast<int>(rows.Integer(1));
    }
  }
}

}  // namespace korva
