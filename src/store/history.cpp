// The passes of a job file, read for --history.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "store/job_file.h"
#include "store/job_file_checks.h"
#include "store/job_file_look.h"
#include "store/job_file_schema.h"
#include "store/message_text.h"
#include "store/pass_cursor.h"
#include "store/sqlite_db.h"

namespace korva {

namespace {

// The header is looked at before SQLite opens the file. Says whether a running KORVA has
// the file open: its log is then the live one, read through as it stands.
bool CheckReadable(const std::string& path, const std::string& name) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) Refuse(name, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) Refuse(name, "not a regular file");
  CheckSideFiles(path, name);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Refuse(name, std::strerror(errno));
  bool live = false;
  try {
    CheckHeader(name, fd);
    live = LockedByAnother(fd);
  } catch (...) {
    close(fd);
    throw;
  }
  close(fd);
  const bool log = access((path + "-wal").c_str(), F_OK) == 0 || access((path + "-journal").c_str(), F_OK) == 0;
  if (st.st_size == 0 && !log) Refuse(name, "not a KORVA job file (it is empty)");
  return live;
}

}  // namespace

std::vector<PassRecord> ReadPasses(Database& db, const std::string& path) {
  std::vector<PassRecord> passes;
  PassCursor cursor(db, path);
  for (PassRecord pass; cursor.Next(pass);) passes.push_back(std::move(pass));
  return passes;
}

void ReadJobInHand(Database& db, const std::string& path, AlignmentJob& job) {
  Statement rows = db.Prepare("SELECT name, value FROM job_value");
  ReadJobValues(rows, job, path, "the value");
  // A job in hand of an older rule is given the present rule's results, as its passes are,
  // and one of a format without the results' centre lines is given its lines.
  if (db.QueryInteger("PRAGMA user_version") < JobFile::kFirstFormatWithLines) (void)RejudgeStored(job);
}

void JudgeJobAndPasses(Database& db, const std::string& path, AlignmentJob* job) {
  AlignmentJob ignored;
  ReadJobInHand(db, path, job != nullptr ? *job : ignored);
  PassCursor cursor(db, path);
  for (PassRecord pass; cursor.Next(pass);) {
  }
}

std::vector<PassRecord> ReadJobAndPasses(Database& db, const std::string& path, AlignmentJob* job) {
  AlignmentJob ignored;
  Statement rows = db.Prepare("SELECT name, value FROM job_value");
  ReadJobValues(rows, job != nullptr ? *job : ignored, path, "the value");
  // A job in hand of an older rule is given the present rule's results, as its passes are,
  // and one of a format without the results' centre lines is given its lines.
  if (job != nullptr && db.QueryInteger("PRAGMA user_version") < JobFile::kFirstFormatWithLines) {
    (void)RejudgeStored(*job);
  }
  return ReadPasses(db, path);
}

namespace {

// The file named, opened only to be read. Nothing is written: a file no KORVA has open is
// read as it stands (its own log played into a private copy), one that a KORVA has open
// through its live log. A link named is followed, once.
class HistoryReading {
 public:
  // whole: every page checked (the reading is going to read them all anyway).
  HistoryReading(const std::string& name, std::string* notice, bool whole = true) : name_(name) {
    const std::string path = ResolvedPath(name);
    const bool live = CheckReadable(path, name);
    try {
      if (live) {
        // Through the running KORVA's log, which is beside the name it opened the file by.
        // By another name (a hard link) there is none, and SQLite would make one.
        if (!LogInUseByAnother(path)) {
          Refuse(name, "open in another KORVA by another name (a hard link): its history is read by that name");
        }
        db_ = std::make_unique<Database>(path, Database::Access::Existing);
        db_->Exec("PRAGMA busy_timeout = 2000");
      } else {
        look_ = std::make_unique<FileLook>(path, name);
        db_ = look_->Open();
        if (look_->ForeignLog() && notice != nullptr) {
          *notice = MessageText(name + ": a log beside it belongs to another file and was left out");
        }
      }
      if (CheckSchema(*db_, name, whole || (look_ && look_->Recovered()))) {
        Refuse(name, "not a KORVA job file (it is empty)");
      }
      db_->Exec("BEGIN");  // one consistent view while a running KORVA may be writing
    } catch (const StoreError& e) {
      Refuse(name, UserWords(e));
    }
  }
  Database& db() { return *db_; }
  // A read that failed: where the file is damaged, else why.
  [[noreturn]] void Refused(const StoreError& e) {
    if (IsDamage(e)) RefuseDamaged(*db_, name_);
    Refuse(name_, UserWords(e));
  }

 private:
  std::string name_;
  std::unique_ptr<FileLook> look_;  // before the connection: it outlives it
  std::unique_ptr<Database> db_;
};

}  // namespace

std::vector<PassRecord> ReadHistory(const std::string& path, std::string* notice) {
  HistoryReading reading(path, notice);
  try {
    return ReadJobAndPasses(reading.db(), path, nullptr);
  } catch (const StoreError& e) {
    Refuse(path, UserWords(e));
  }
}

void StreamHistory(const std::string& path, const std::function<void(std::size_t, const PassRecord&)>& start,
                   const std::function<void(const PassRecord&, std::size_t)>& each, std::string* notice) {
  HistoryReading reading(path, notice);
  try {
    Database& db = reading.db();
    const std::size_t count = PassCount(db);
    // Every pass is read once before anything is given, so that a file refused for a value
    // that no field could hold is refused before the first line of output, as a whole.
    {
      AlignmentJob job;
      Statement rows = db.Prepare("SELECT name, value FROM job_value");
      ReadJobValues(rows, job, path, "the value");
      PassCursor check(db, path);
      for (PassRecord pass; check.Next(pass);) {
      }
    }
    PassRecord last;
    if (count > 0) {
      PassCursor tail(db, path, count - 1);
      tail.Next(last);
    }
    start(count, last);
    PassCursor cursor(db, path);
    for (PassRecord pass; cursor.Next(pass);) each(pass, cursor.Number());
  } catch (const StoreError& e) {
    Refuse(path, UserWords(e));
  }
}

PassExcerpt ReadHistoryExcerpt(const std::string& path, std::size_t upTo, std::size_t latest) {
  HistoryReading reading(path, nullptr, false);
  try {
    return ReadPassExcerpt(reading.db(), path, upTo, latest);
  } catch (const StoreError& e) {
    reading.Refused(e);
  }
}

}  // namespace korva
