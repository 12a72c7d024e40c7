// The passes of a job file, read for --history.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "store/job_file.h"
#include "store/job_file_checks.h"
#include "store/job_file_look.h"
#include "store/job_file_schema.h"
#include "store/sqlite_db.h"

namespace korva {

namespace {

// The header is looked at before SQLite opens the file. Says whether a running KORVA has
// the file open: its log is then the live one, read through as it stands.
bool CheckReadable(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) Refuse(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) Refuse(path, "not a regular file");
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Refuse(path, std::strerror(errno));
  bool live = false;
  try {
    CheckHeader(path, fd);
    live = LockedByAnother(fd);
  } catch (...) {
    close(fd);
    throw;
  }
  close(fd);
  const bool log = access((path + "-wal").c_str(), F_OK) == 0 || access((path + "-journal").c_str(), F_OK) == 0;
  if (st.st_size == 0 && !log) Refuse(path, "not a KORVA job file (it is empty)");
  return live;
}

}  // namespace

std::vector<PassRecord> ReadPasses(Database& db, const std::string& path) {
  std::vector<PassRecord> passes;
  std::map<std::int64_t, std::size_t> index;
  // Each column of the wrong kind is no pass KORVA wrote.
  const auto bad = [&](const Statement& rows, int column, const std::string& where, const char* name) {
    Refuse(path, "the file is damaged at " + where + " " + name + " (" + StoredValueText(rows, column) +
                     " is not a value it can hold)");
  };
  Statement rows =
      db.Prepare("SELECT id, recorded_at, vertical_acceptable, horizontal_acceptable FROM pass ORDER BY id");
  while (rows.Step()) {
    const std::string where = "pass " + std::to_string(passes.size() + 1) + ", the column";
    if (!rows.IsText(1)) bad(rows, 1, where, "recorded_at");
    for (int column : {2, 3}) {
      if (!rows.IsInteger(column) || (rows.Integer(column) != 0 && rows.Integer(column) != 1)) {
        bad(rows, column, where, column == 2 ? "vertical_acceptable" : "horizontal_acceptable");
      }
    }
    PassRecord pass;
    pass.recordedAt = rows.Text(1);
    pass.verticalAcceptable = rows.Integer(2) != 0;
    pass.horizontalAcceptable = rows.Integer(3) != 0;
    index[rows.Integer(0)] = passes.size();
    passes.push_back(std::move(pass));
  }
  for (const auto& [id, at] : index) {
    Statement values = db.Prepare("SELECT name, value FROM pass_value WHERE pass_id = ?1");
    values.Bind(1, id);
    ReadJobValues(values, passes[at].job, path, "pass " + std::to_string(at + 1) + ", the value");
  }
  Statement notes = db.Prepare("SELECT pass_id, printed_at, destination, fault_number FROM print_note ORDER BY id");
  while (notes.Step()) {
    const auto found = index.find(notes.Integer(0));
    if (found == index.end()) continue;
    const std::string where = "pass " + std::to_string(found->second + 1) + ", a print's column";
    if (!notes.IsText(1)) bad(notes, 1, where, "printed_at");
    if (!notes.IsText(2)) bad(notes, 2, where, "destination");
    if (!notes.IsInteger(3) || notes.Integer(3) < 0 || notes.Integer(3) > 255) bad(notes, 3, where, "fault_number");
    passes[found->second].prints.push_back({notes.Text(1), notes.Text(2), static_cast<int>(notes.Integer(3))});
  }
  return passes;
}

std::vector<PassRecord> ReadJobAndPasses(Database& db, const std::string& path, AlignmentJob* job) {
  AlignmentJob ignored;
  Statement rows = db.Prepare("SELECT name, value FROM job_value");
  ReadJobValues(rows, job != nullptr ? *job : ignored, path, "the value");
  return ReadPasses(db, path);
}

// Nothing is written: a file no KORVA has open is read as it stands (its own log played
// into a private copy), one that a KORVA has open through its live log.
std::vector<PassRecord> ReadHistory(const std::string& path, std::string* notice) {
  const bool live = CheckReadable(path);
  try {
    std::optional<FileLook> look;
    std::unique_ptr<Database> db;
    if (live) {
      db = std::make_unique<Database>(path, Database::Access::Existing);
      db->Exec("PRAGMA busy_timeout = 2000");
    } else {
      look.emplace(path, path);
      db = look->Open();
      if (look->ForeignLog() && notice != nullptr) {
        *notice = path + ": a log beside it belongs to another file and was left out";
      }
    }
    if (CheckSchema(*db, path)) Refuse(path, "not a KORVA job file (it is empty)");
    db->Exec("BEGIN");  // one consistent view while a running KORVA may be writing
    std::vector<PassRecord> passes = ReadJobAndPasses(*db, path, nullptr);
    db->Exec("COMMIT");
    return passes;
  } catch (const StoreError& e) {
    Refuse(path, UserWords(e));
  }
}

}  // namespace korva
