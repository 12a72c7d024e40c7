#include "store/job_file_look.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "store/job_file.h"
#include "store/job_file_checks.h"
#include "store/job_file_schema.h"
#include "store/sqlite_db.h"

namespace korva {

namespace {

constexpr const char* kLogs[] = {"-wal", "-journal"};
constexpr const char* kKeptTables[] = {"pass", "pass_value", "print_note"};

// The logs beside path that SQLite would play into it: present and not empty.
std::vector<std::string> LogsOf(const std::string& path) {
  std::vector<std::string> logs;
  for (const char* side : kLogs) {
    struct stat st {};
    if (stat((path + side).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) logs.push_back(side);
  }
  return logs;
}

// A private copy, opened: nothing of it needs to reach the disk.
std::unique_ptr<Database> OpenCopy(const std::string& path) {
  auto db = std::make_unique<Database>(path, Database::Access::Existing);
  db->Exec("PRAGMA synchronous = OFF");
  return db;
}

// Whether the file at path is a KORVA job (or an empty file); isNew says which.
bool Sound(const std::string& path, const std::string& name, bool& isNew) {
  try {
    isNew = CheckSchema(*OpenCopy(path), name);
    return true;
  } catch (const JobFileError&) {
  } catch (const StoreError&) {
  }
  return false;
}

// Whether every row of the kept tables of alone is in played, unchanged (the log only
// added). An alone that cannot be read (a killed run's half-made file) has nothing to keep.
bool KeepsEveryPass(const std::string& played, const std::string& alone) {
  const std::unique_ptr<Database> copy = OpenCopy(played);
  Database& db = *copy;
  Statement attach = db.Prepare("ATTACH ?1 AS alone");
  attach.Bind(1, alone);
  attach.Step();
  for (const char* table : kKeptTables) {
    const std::string t(table);
    std::int64_t lost = 0;
    try {
      lost = db.QueryInteger("SELECT count(*) FROM (SELECT * FROM alone." + t + " EXCEPT SELECT * FROM main." + t + ")");
    } catch (const StoreError&) {
      return true;
    }
    if (lost != 0) return false;
  }
  return true;
}

}  // namespace

FileLook::FileLook(const std::string& path, const std::string& name) : path_(path), name_(name) {
  const std::vector<std::string> logs = LogsOf(path);
  if (logs.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/korva-look-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    Refuse(name, std::string("its log cannot be checked (") + std::strerror(errno) + ")");
  }
  folder_ = folder;
  const std::string played = folder_ + "/played";
  const std::string alone = folder_ + "/alone";
  std::error_code error;
  namespace fs = std::filesystem;
  fs::copy_file(path, played, error);
  if (!error) fs::copy_file(path, alone, error);
  for (const std::string& side : logs) {
    if (!error) fs::copy_file(path + side, played + side, error);
  }
  if (error) {
    // The destructor does not run for a look that is refused while it is made.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    Refuse(name, "its log cannot be checked (" + error.message() + ")");
  }

  bool playedNew = false;
  bool own = Sound(played, name, playedNew);
  if (own && !playedNew) {
    try {
      own = KeepsEveryPass(played, alone);
    } catch (const StoreError&) {
      own = false;
    }
  }
  foreign_ = !own;
}

FileLook::~FileLook() {
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::unique_ptr<Database> FileLook::Open() const {
  if (folder_.empty()) return std::make_unique<Database>(path_, Database::Access::Look);
  return OpenCopy(folder_ + (foreign_ ? "/alone" : "/played"));
}

std::string FileLook::SetForeignLogAside() const {
  std::string said;
  for (const std::string& side : LogsOf(path_)) {
    std::string aside = path_ + side + ".foreign";
    for (int n = 2; access(aside.c_str(), F_OK) == 0; ++n) aside = path_ + side + ".foreign-" + std::to_string(n);
    if (rename((path_ + side).c_str(), aside.c_str()) != 0) {
      Refuse(name_, name_ + side + " belongs to another file and cannot be set aside (" + std::strerror(errno) + ")");
    }
    if (!said.empty()) said += "; ";
    said += name_ + side + " belonged to another file and was not taken in: it is now " +
            aside.substr(aside.find_last_of('/') + 1);
  }
  unlink((path_ + "-shm").c_str());
  return said;
}

}  // namespace korva
