// The passes of a job file, read for --history.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "store/job_file.h"
#include "store/job_file_checks.h"
#include "store/job_file_schema.h"
#include "store/sqlite_db.h"

namespace korva {

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& why) { throw JobFileError(path + ": " + why); }

// The header is looked at before SQLite opens the file, which then only reads it. (An
// SQLite reader that is the file's last user folds a killed run's log into it on closing:
// the same contents, in the file itself.)
void CheckReadable(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) Refuse(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) Refuse(path, "not a regular file");
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Refuse(path, std::strerror(errno));
  try {
    CheckHeader(path, fd);
  } catch (...) {
    close(fd);
    throw;
  }
  close(fd);
  const bool log = access((path + "-wal").c_str(), F_OK) == 0;
  if (st.st_size == 0 && !log) Refuse(path, "not a KORVA job file (it is empty)");
}

}  // namespace

std::vector<PassRecord> ReadHistory(const std::string& path) {
  CheckReadable(path);
  try {
    Database db(path, Database::Access::Existing);
    db.Exec("PRAGMA busy_timeout = 2000");
    if (CheckSchema(db, path)) Refuse(path, "not a KORVA job file (it is empty)");
    db.Exec("BEGIN");  // one consistent view while a running KORVA may be writing
    std::vector<PassRecord> passes;
    std::map<std::int64_t, std::size_t> index;
    Statement rows = db.Prepare(
        "SELECT id, recorded_at, vertical_acceptable, horizontal_acceptable FROM pass ORDER BY id");
    while (rows.Step()) {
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
      ReadJobValues(values, passes[at].job);
    }
    Statement notes =
        db.Prepare("SELECT pass_id, printed_at, destination, fault_number FROM print_note ORDER BY id");
    while (notes.Step()) {
      const auto found = index.find(notes.Integer(0));
      if (found == index.end()) continue;
      passes[found->second].prints.push_back(
          {notes.Text(1), notes.Text(2), static_cast<int>(notes.Integer(3))});
    }
    db.Exec("COMMIT");
    return passes;
  } catch (const StoreError& e) {
    Refuse(path, e.what());
  }
}

}  // namespace korva
