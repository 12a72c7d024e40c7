#include "store/job_file_schema.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "job/cp437.h"
#include "job/format_number.h"
#include "job/text_to_number.h"
#include "store/job_file.h"
#include "store/job_file_checks.h"
#include "store/result_rule.h"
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

struct Table {
  const char* name;
  std::initializer_list<const char*> columns;
};
// What CheckSchema demands of a file. It repeats kSchema by hand, so a column added there goes
// unchecked until it is named here too. Tables and columns beyond these are no reason to refuse.
const Table kTables[] = {
    {"job_value", {"name", "value"}},
    {"pass", {"id", "recorded_at", "vertical_acceptable", "horizontal_acceptable"}},
    {"pass_value", {"pass_id", "name", "value"}},
    {"print_note", {"id", "pass_id", "printed_at", "destination", "fault_number"}},
};

// An object of sqlite_schema: its kind, name, table and SQL text (its spacing evened out).
struct SchemaObject {
  std::string type;
  std::string name;
  std::string table;
  std::string sql;
  bool operator==(const SchemaObject&) const = default;
};

std::string EvenSpacing(const std::string& sql) {
  std::string even;
  for (const char c : sql) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (space && (even.empty() || even.back() == ' ')) continue;
    even += space ? ' ' : c;
  }
  while (!even.empty() && even.back() == ' ') even.pop_back();
  return even;
}

std::vector<SchemaObject> SchemaOf(Database& db) {
  std::vector<SchemaObject> objects;
  Statement s = db.Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name");
  while (s.Step()) objects.push_back({s.Text(0), s.Text(1), s.Text(2), EvenSpacing(s.Text(3))});
  return objects;
}

// What CreateSchema makes, as SQLite keeps it: a job file holds this and nothing else.
// (A migration that changes a table must leave the table as CreateSchema makes it.)
const std::vector<SchemaObject>& ProgramSchema() {
  static const std::vector<SchemaObject> objects = [] {
    Database db(":memory:", Database::Access::Create);
    db.Exec(kSchema);
    return SchemaOf(db);
  }();
  return objects;
}

// A name as a message quotes it: no longer than a field's text.
std::string Quoted(const std::string& name) { return name.size() > 40 ? name.substr(0, 40) + "..." : name; }

// A text as a field takes it when typed: no control codes, no more than the field holds.
std::string AsTyped(const std::string& cp437, int width) {
  std::string text;
  for (const char c : cp437) {
    // Where char is signed, the bytes from 128 up would be negative and be dropped as control
    // codes.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) text += c;
  }
  // The cut comes after the control codes are gone: A, tab, B, C at width 3 gives ABC. A width of
  // 0 cuts nothing.
  if (width > 0 && static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
  return text;
}

// The exact form of a result: an integer or a fraction of two, as GMP writes them.
bool IsExactText(const std::string& text) {
  // For "-3/4" the minus is skipped, 3 sets digits, the slash clears it and 4 sets it again, so
  // the text passes. "3/" ends without digits and "1/2/3" stops at its second slash.
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  bool digits = false;
  bool slash = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '/' && digits && !slash) {
      slash = true;
      digits = false;
    } else {
      return false;
    }
  }
  return digits || text.empty();
}

// The shortest text that reads back as value: 1.9, not 1.8999999999999999.
std::string NumberText(double value) {
  char text[40];
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

// A number a number field could hold: its mask shows it without overflow, and it reads
// back from what the field shows.
bool FitsMask(const Decimal& value, const char* mask) {
  if (mask == nullptr) return true;
  const std::string shown = FormatNumber(mask, value);
  return shown.find('%') == std::string::npos && TextDecimal(shown) == value;
}

// A number field's stored value as the field holds it: a number text (a number of an
// older format, or of SQLite's own, through its shortest text) in its plain form; an
// empty text for 0.
std::optional<TypedNumber> StoredNumber(const Statement& rows, int column) {
  std::string text;
  if (rows.IsText(column)) {
    text = rows.Text(column);
    if (!IsNumberText(text)) return std::nullopt;  // an empty text is the empty field, 0
  } else if (rows.IsNumber(column)) {
    if (!std::isfinite(rows.Real(column))) return std::nullopt;
    text = NumberText(rows.Real(column));
  } else {
    return std::nullopt;
  }
  return FieldNumber(TextDecimal(text));
}

// Where quick_check found the damage: "page 5", else its first line.
std::string DamagedPlace(const std::string& check) {
  // "age " matches both "Page 5" and "page 5". Without digits right after it, the first line is
  // used instead.
  const std::size_t page = check.find("age ");
  if (page != std::string::npos) {
    std::size_t end = page + 4;
    while (end < check.size() && check[end] >= '0' && check[end] <= '9') ++end;
    if (end > page + 4) return "page " + check.substr(page + 4, end - page - 4);
  }
  std::string line = check;
  const std::size_t header = line.find("***\n");
  if (line.rfind("***", 0) == 0 && header != std::string::npos) line = line.substr(header + 4);
  return line.substr(0, line.find_first_of("\r\n"));
}

}  // namespace

void CreateSchema(Database& db, JobUnits units, JobMethod method) {
  db.Exec("BEGIN IMMEDIATE");
  try {
    db.Exec(kSchema);
    StoreUnits(db, units);
    StoreMethod(db, method);
    db.Exec("PRAGMA application_id = " + std::to_string(JobFile::kApplicationId));
    db.Exec("PRAGMA user_version = " + std::to_string(JobFile::kFormatVersion));
    db.Exec("COMMIT");
  } catch (...) {
    if (db.InTransaction()) db.Exec("ROLLBACK");
    throw;
  }
}

bool IsDamage(const StoreError& e) {
  constexpr int kSqliteCorrupt = 11;
  constexpr int kSqliteNotADb = 26;
  return e.code() == kSqliteCorrupt || e.code() == kSqliteNotADb;
}

void RefuseDamaged(Database& db, const std::string& path) {
  try {
    const std::string check = db.QueryText("PRAGMA quick_check");
    if (check != "ok") Refuse(path, "the file is damaged at " + DamagedPlace(check));
  } catch (const StoreError& e) {
    Refuse(path, UserWords(e));
  }
  Refuse(path, "the file is damaged");
}

bool CheckSchema(Database& db, const std::string& path, bool whole) {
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
    for (const Table& table : kTables) {
      Statement s = db.Prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?1");
      s.Bind(1, std::string(table.name));
      if (!s.Step() || s.Integer(0) != 1) Refuse(path, std::string("damaged job file (no table ") + table.name + ")");
      for (const char* column : table.columns) {
        Statement c = db.Prepare("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2");
        c.Bind(1, std::string(table.name)).Bind(2, std::string(column));
        if (!c.Step() || c.Integer(0) != 1) {
          Refuse(path, std::string("damaged job file (the table ") + table.name + " has no column " + column + ")");
        }
      }
    }
    // Exactly the program's own schema: a trigger, a view, an index, a table or a column
    // that KORVA never makes would act on the job behind its back, or hold what no one
    // sees.
    const std::vector<SchemaObject>& own = ProgramSchema();
    for (const SchemaObject& object : SchemaOf(db)) {
      bool found = false;
      for (const SchemaObject& known : own) {
        if (known.type != object.type || known.name != object.name) continue;
        found = true;
        if (!(known == object)) {
          Refuse(path, "not a job file as KORVA writes it (the " + object.type + " " + Quoted(object.name) +
                           " is not as KORVA makes it)");
        }
      }
      if (!found) {
        Refuse(path, "not a job file as KORVA writes it (it holds the " + Quoted(object.type) + " " +
                         Quoted(object.name) + ", which KORVA never makes)");
      }
    }
    if (whole) {
      const std::string check = db.QueryText("PRAGMA quick_check");
      if (check != "ok") Refuse(path, "the file is damaged at " + DamagedPlace(check));
    }
    return false;
  } catch (const StoreError& e) {
    Refuse(path, UserWords(e));
  }
}

bool RejudgeStored(AlignmentJob& job) { return TheResultRule()(job).computed; }

void RejudgeStored(PassRecord& pass) {
  const Rejudged verdicts = TheResultRule()(pass.job);
  if (!verdicts.computed) return;
  pass.verticalAcceptable = verdicts.verticalAcceptable;
  pass.horizontalAcceptable = verdicts.horizontalAcceptable;
}

namespace {

// The job's and each pass's results written again as the present rule gives them.
void RejudgeFile(Database& db, const std::string& path) {
  AlignmentJob job;
  Statement rows = db.Prepare("SELECT name, value FROM job_value");
  ReadJobValues(rows, job, path, "the value");
  const AlignmentJob before = job;
  if (RejudgeStored(job)) {
    const std::vector<JobValueRef> now = JobValueRefs(job), was = JobValueRefs(before);
    Statement put = db.Prepare("INSERT OR REPLACE INTO job_value (name, value) VALUES (?1, ?2)");
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (SameValue(now[i], was[i])) continue;
      put.Bind(1, now[i].name);
      BindJobValue(put, 2, now[i]);
      put.Step();
      put.Reset();
    }
  }
  std::vector<std::int64_t> ids;
  Statement idRows = db.Prepare("SELECT id FROM pass ORDER BY id");
  while (idRows.Step()) ids.push_back(idRows.Integer(0));
  Statement values = db.Prepare("SELECT name, value FROM pass_value WHERE pass_id = ?1");
  Statement put = db.Prepare("INSERT OR REPLACE INTO pass_value (pass_id, name, value) VALUES (?1, ?2, ?3)");
  Statement verdicts = db.Prepare("UPDATE pass SET vertical_acceptable = ?2, horizontal_acceptable = ?3 WHERE id = ?1");
  for (std::size_t n = 0; n < ids.size(); ++n) {
    PassRecord pass;
    values.Bind(1, ids[n]);
    ReadJobValues(values, pass.job, path, "pass " + std::to_string(n + 1) + ", the value");
    values.Reset();
    const AlignmentJob was = pass.job;
    const Rejudged judged = TheResultRule()(pass.job);
    if (!judged.computed) continue;
    const std::vector<JobValueRef> now = JobValueRefs(pass.job), old = JobValueRefs(was);
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (SameValue(now[i], old[i])) continue;
      put.Bind(1, ids[n]).Bind(2, now[i].name);
      BindJobValue(put, 3, now[i]);
      put.Step();
      put.Reset();
    }
    verdicts.Bind(1, ids[n]).Bind(2, judged.verticalAcceptable ? 1 : 0).Bind(3, judged.horizontalAcceptable ? 1 : 0);
    verdicts.Step();
    verdicts.Reset();
  }
}

}  // namespace

namespace {

// Format 2 names the job's units; every job of format 1 is an inch job.
void NameTheUnits(Database& db, const std::string&) {
  db.Exec("INSERT OR IGNORE INTO job_value (name, value) VALUES ('units', 'inch')");
}

// Format 3 judges a plane by the present rule: every result and verdict worked out again.
void JudgeByThePresentRule(Database& db, const std::string& path) { RejudgeFile(db, path); }

// Format 4 keeps each value once: a typed number as its text alone (the double once kept
// beside it goes; a number field's number becomes its text), a result as its exact value
// alone, and the centre lines of the results beside them (worked out once, here).
void KeepEachValueOnce(Database& db, const std::string& path) {
  std::string doubles;
  const auto add = [&](const std::string& name) { doubles += (doubles.empty() ? "'" : ", '") + name + "'"; };
  for (const char* table : {"actualReading", "desiredReading"})
    for (const char* shaft : {"stationary", "moveable"})
      for (const char* position : {"top", "right", "bottom", "left"})
        add(std::string(table) + "[" + shaft + "][" + position + "]");
  for (const char* name : {"bracketSag", "frontFootOffset", "rearFootOffset", "faceDiameter"}) add(name);
  for (const char* plane : {"vertical", "horizontal"})
    for (const char* result : {"FrontFootMove", "RearFootMove", "ShaftEndOffset", "Slope"}) add(plane + std::string(result));
  for (const char* name : {"plannedVerticalFrontMove", "plannedVerticalRearMove", "plannedHorizontalFrontMove",
                           "plannedHorizontalRearMove"})
    add(name);
  const std::string numbers =
      "'d1CouplingSpan', 'd2HubToFrontFoot', 'd3FootToFoot', 'offsetTolerance', 'angularTolerance', "
      "'stationaryToInboardFeet', 'stationaryFootToFoot', 'spacerLength', 'spacerAngleTolerance'";
  for (const std::string table : {"job_value", "pass_value"}) {
    db.Exec("DELETE FROM " + table + " WHERE name IN (" + doubles + ")");
    // A number field's number as the field's text: the plain decimal of its shortest text.
    const std::string key = table == "pass_value" ? "pass_id, name" : "-1, name";
    std::vector<std::tuple<std::int64_t, std::string, std::string>> texts;
    Statement stored = db.Prepare("SELECT " + key + ", value FROM " + table +
                                    " WHERE typeof(value) IN ('real', 'integer') AND name IN (" + numbers + ")");
    while (stored.Step()) {
      const std::optional<TypedNumber> number = StoredNumber(stored, 2);
      texts.emplace_back(stored.Integer(0), stored.Text(1), number ? number->text : StoredValueText(stored, 2));
    }
    Statement put = db.Prepare("UPDATE " + table + " SET value = ?3 WHERE name = ?2" +
                               (table == "pass_value" ? " AND pass_id = ?1" : " AND ?1 = -1"));
    for (const auto& [id, name, text] : texts) {
      put.Bind(1, id).Bind(2, name).Bind(3, text);
      put.Step();
      put.Reset();
    }
  }
  RejudgeFile(db, path);
}

// One step for each older format, bringing a file of that format to the next.
struct FormatStep {
  std::int64_t from;
  void (*apply)(Database& db, const std::string& path);
};
constexpr FormatStep kFormatSteps[] = {
    {1, NameTheUnits},
    {2, JudgeByThePresentRule},
    {3, KeepEachValueOnce},
};
static_assert(std::size(kFormatSteps) == JobFile::kFormatVersion - 1, "a step for every older format");

}  // namespace

void UpgradeSchema(Database& db, const std::string& path) {
  const std::int64_t version = db.QueryInteger("PRAGMA user_version");
  if (version >= JobFile::kFormatVersion) return;
  db.Exec("BEGIN IMMEDIATE");
  try {
    for (const FormatStep& step : kFormatSteps)
      if (step.from >= version) step.apply(db, path);
    db.Exec("PRAGMA user_version = " + std::to_string(JobFile::kFormatVersion));
    db.Exec("COMMIT");
  } catch (...) {
    if (db.InTransaction()) db.Exec("ROLLBACK");
    throw;
  }
}

void StoreUnits(Database& db, JobUnits units) {
  // The name is the primary key, so REPLACE leaves a single units row however often this runs.
  Statement s = db.Prepare("INSERT OR REPLACE INTO job_value (name, value) VALUES ('units', ?1)");
  s.Bind(1, std::string(UnitsOf(units).name));
  s.Step();
}

void StoreMethod(Database& db, JobMethod method) {
  Statement s = db.Prepare("INSERT OR REPLACE INTO job_value (name, value) VALUES ('method', ?1)");
  s.Bind(1, std::string(MethodOf(method).name));
  s.Step();
}

void BindJobValue(Statement& s, int index, const JobValueRef& ref) {
  if (const auto* text = std::get_if<std::string*>(&ref.field)) {
    s.Bind(index, Cp437TextToUtf8(**text));
  } else if (const auto* typed = std::get_if<TypedNumber*>(&ref.field)) {
    s.Bind(index, Cp437TextToUtf8((*typed)->text));
  } else if (const auto* result = std::get_if<ResultValue*>(&ref.field)) {
    s.Bind(index, (*result)->exact.Text());
  } else if (const auto* number = std::get_if<double*>(&ref.field)) {
    s.Bind(index, **number);
  } else if (const auto* flag = std::get_if<bool*>(&ref.field)) {
    s.Bind(index, **flag ? 1 : 0);
  } else if (const auto* units = std::get_if<JobUnits*>(&ref.field)) {
    s.Bind(index, std::string(UnitsOf(**units).name));
  } else if (const auto* method = std::get_if<JobMethod*>(&ref.field)) {
    s.Bind(index, std::string(MethodOf(**method).name));
  } else {
    s.Bind(index, *std::get<int*>(ref.field));
  }
}

void ReadJobValues(Statement& rows, AlignmentJob& job, const std::string& path, const std::string& where) {
  std::map<std::string, JobValueRef> byName;
  for (JobValueRef& ref : JobValueRefs(job)) byName.emplace(ref.name, std::move(ref));
  // Masks of the units are checked once every row is read, the units among them.
  std::vector<std::pair<const JobValueRef*, std::string>> byUnits;
  while (rows.Step()) {
    const auto found = byName.find(rows.Text(0));
    if (found == byName.end()) continue;
    const JobValueRef& ref = found->second;
    // A value of the wrong kind is no value its field could have stored: "abc" or "1"
    // where a number belongs, 1.9 where an integer does.
    const auto bad = [&] {
      Refuse(path, "the file is damaged at " + where + " " + ref.name + " (" + StoredValueText(rows, 1) +
                       " is not a value it can hold)");
    };
    if (const auto* text = std::get_if<std::string*>(&ref.field)) {
      if (!rows.IsText(1)) bad();
      **text = AsTyped(Cp437Text(rows.Text(1)), ref.width);
    } else if (const auto* typed = std::get_if<TypedNumber*>(&ref.field)) {
      if (ref.mask == nullptr) {
        if (!rows.IsText(1)) bad();
        **typed = TypedNumber(AsTyped(Cp437Text(rows.Text(1)), ref.width));
      } else {
        const std::optional<TypedNumber> number = StoredNumber(rows, 1);
        if (!number || !FitsMask(number->value, ref.mask)) bad();
        **typed = *number;
        if (ref.unitsMask != nullptr) byUnits.emplace_back(&ref, StoredValueText(rows, 1));
      }
    } else if (const auto* result = std::get_if<ResultValue*>(&ref.field)) {
      if (!rows.IsText(1) || !IsExactText(rows.Text(1))) bad();
      const std::optional<Rational> exact = rows.Text(1).empty() ? Rational() : Rational::FromText(rows.Text(1));
      if (!exact) bad();
      **result = {exact->Nearest(), *exact};
    } else if (const auto* number = std::get_if<double*>(&ref.field)) {
      if (!rows.IsNumber(1) || !std::isfinite(rows.Real(1))) bad();
      **number = rows.Real(1);
    } else if (const auto* flag = std::get_if<bool*>(&ref.field)) {
      if (!rows.IsInteger(1) || (rows.Integer(1) != 0 && rows.Integer(1) != 1)) bad();
      **flag = rows.Integer(1) == 1;
    } else if (const auto* units = std::get_if<JobUnits*>(&ref.field)) {
      if (!rows.IsText(1)) bad();
      const std::optional<JobUnits> named = UnitsFromName(rows.Text(1));
      if (!named) bad();
      **units = *named;
    } else if (const auto* method = std::get_if<JobMethod*>(&ref.field)) {
      if (!rows.IsText(1)) bad();
      const std::optional<JobMethod> named = MethodFromName(rows.Text(1));
      if (!named) bad();
      **method = *named;
    } else {
      if (!rows.IsInteger(1)) bad();
      const std::int64_t value = rows.Integer(1);
      if (value < 0 || value > ref.largest) bad();
      *std::get<int*>(ref.field) = static_cast<int>(value);
    }
  }
  const UnitsTable& units = UnitsOf(job.units);
  for (const auto& [ref, stored] : byUnits) {
    if (!FitsMask(std::get<TypedNumber*>(ref->field)->value, units.*(ref->unitsMask)))
      Refuse(path, "the file is damaged at " + where + " " + ref->name + " (" + stored + " is not a value it can hold in " +
                       units.name + ")");
  }
}

std::string StoredValueText(const Statement& rows, int column) {
  if (rows.IsInteger(column)) return std::to_string(rows.Integer(column));
  if (rows.IsReal(column)) return NumberText(rows.Real(column));
  if (rows.IsText(column)) return "\"" + AsTyped(rows.Text(column), 40) + "\"";
  return "no value";  // NULL, or a blob: no column of a job file holds either
}

}  // namespace korva
