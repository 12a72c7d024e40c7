#include "store/pass_cursor.h"

#include <algorithm>
#include <utility>

#include "job/cp437.h"
#include "store/job_file.h"
#include "store/job_file_checks.h"
#include "store/job_file_schema.h"

namespace korva {

namespace {

// The times and destinations the program writes are short; a file may hold anything in
// their place, which reaches the exports and the terminal only as text of this length.
constexpr std::size_t kStoredTimeChars = 32;
constexpr std::size_t kStoredDestinationChars = 256;

// The id of the pass numbered from, or one past the last id when there is no such pass.
std::int64_t IdOf(Database& db, std::size_t from) {
  if (from == 0) return 0;
  Statement id = db.Prepare("SELECT id FROM pass ORDER BY id LIMIT 1 OFFSET ?1");
  id.Bind(1, static_cast<std::int64_t>(from));
  if (id.Step()) return id.Integer(0);
  return db.QueryInteger("SELECT coalesce(max(id), 0) + 1 FROM pass");
}

}  // namespace

PassCursor::PassCursor(Database& db, const std::string& path, std::size_t from, bool withPrints)
    : path_(path),
      withPrints_(withPrints),
      number_(from),
      passes_(db.Prepare("SELECT id, recorded_at, vertical_acceptable, horizontal_acceptable FROM pass"
                         " WHERE id >= ?1 ORDER BY id")),
      values_(db.Prepare("SELECT name, value FROM pass_value WHERE pass_id = ?1")),
      // The prints in the order of their passes and, within a pass, as they were made.
      notes_(db.Prepare(withPrints ? "SELECT pass_id, printed_at, destination, fault_number FROM print_note"
                                     " WHERE pass_id >= ?1 ORDER BY pass_id, id"
                                   : "SELECT 0 WHERE 0")),
      olderRule_(db.QueryInteger("PRAGMA user_version") < JobFile::kFirstFormatOfTheRule) {
  const std::int64_t firstId = IdOf(db, from);
  passes_.Bind(1, firstId);
  if (withPrints_) {
    notes_.Bind(1, firstId);
    notePending_ = notes_.Step();
  }
}

bool PassCursor::Next(PassRecord& pass) {
  if (!passes_.Step()) return false;
  // Each column of the wrong kind is no pass KORVA wrote.
  const auto bad = [&](const Statement& rows, int column, const std::string& where, const char* name) {
    Refuse(path_, "the file is damaged at " + where + " " + name + " (" + StoredValueText(rows, column) +
                      " is not a value it can hold)");
  };
  const std::string where = "pass " + std::to_string(number_ + 1) + ", the column";
  if (!passes_.IsText(1)) bad(passes_, 1, where, "recorded_at");
  for (int column : {2, 3}) {
    if (!passes_.IsInteger(column) || (passes_.Integer(column) != 0 && passes_.Integer(column) != 1)) {
      bad(passes_, column, where, column == 2 ? "vertical_acceptable" : "horizontal_acceptable");
    }
  }
  pass = PassRecord{};
  const std::int64_t id = passes_.Integer(0);
  pass.recordedAt = StoredTextToUtf8(passes_.Text(1), kStoredTimeChars);
  pass.verticalAcceptable = passes_.Integer(2) != 0;
  pass.horizontalAcceptable = passes_.Integer(3) != 0;
  values_.Reset();
  values_.Bind(1, id);
  ReadJobValues(values_, pass.job, path_, "pass " + std::to_string(number_ + 1) + ", the value");
  // A print of a pass that is not in the file is left out.
  while (notePending_ && notes_.Integer(0) < id) notePending_ = notes_.Step();
  while (notePending_ && notes_.Integer(0) == id) {
    const std::string at = "pass " + std::to_string(number_ + 1) + ", a print's column";
    if (!notes_.IsText(1)) bad(notes_, 1, at, "printed_at");
    if (!notes_.IsText(2)) bad(notes_, 2, at, "destination");
    if (!notes_.IsInteger(3) || notes_.Integer(3) < 0 || notes_.Integer(3) > 255) bad(notes_, 3, at, "fault_number");
    pass.prints.push_back({StoredTextToUtf8(notes_.Text(1), kStoredTimeChars),
                           StoredTextToUtf8(notes_.Text(2), kStoredDestinationChars),
                           static_cast<int>(notes_.Integer(3))});
    notePending_ = notes_.Step();
  }
  // A file of an older rule is read as the present rule gives it, as its upgrade will
  // write it: a history never mixes the two.
  if (olderRule_) RejudgeStored(pass);
  ++number_;
  return true;
}

PassExcerpt ReadPassExcerpt(Database& db, const std::string& path, std::size_t upTo, std::size_t latest) {
  PassExcerpt excerpt;
  excerpt.count = std::min(PassCount(db), upTo);
  if (excerpt.count == 0) return excerpt;
  const std::size_t from = excerpt.count > latest + 1 ? excerpt.count - latest : 1;
  PassRecord pass;
  PassCursor(db, path, 0, false).Next(pass);
  excerpt.passes.emplace_back(0, std::move(pass));
  PassCursor cursor(db, path, from, false);
  for (std::size_t number = from; number < excerpt.count && cursor.Next(pass); ++number) {
    excerpt.passes.emplace_back(number, std::move(pass));
  }
  return excerpt;
}

std::size_t PassCount(Database& db) { return static_cast<std::size_t>(db.QueryInteger("SELECT count(*) FROM pass")); }

}  // namespace korva
