#include "store/job_file.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

#include "store/job_file_checks.h"
#include "store/job_file_look.h"
#include "store/job_file_schema.h"
#include "store/job_values.h"
#include "store/pass_cursor.h"
#include "store/sqlite_db.h"

namespace korva {

namespace {

// Closes the descriptor unless the opening succeeds, and then removes whatever the
// opening made: the file when it created it, and the log, index and journal beside it
// that were not there before, so that a refusal leaves the folder as it was.
class OpenedFile {
 public:
  OpenedFile(std::string path, int fd, bool created) : path_(std::move(path)), fd_(fd), created_(created) {
    for (std::size_t i = 0; i < kSides.size(); ++i) had_[i] = access((path_ + kSides[i]).c_str(), F_OK) == 0;
  }
  ~OpenedFile() {
    if (fd_ < 0) return;
    if (created_) unlink(path_.c_str());
    for (std::size_t i = 0; i < kSides.size(); ++i) {
      if (!had_[i]) unlink((path_ + kSides[i]).c_str());
    }
    close(fd_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  int Keep() { return std::exchange(fd_, -1); }

 private:
  static constexpr std::array<const char*, 3> kSides = {"-wal", "-shm", "-journal"};
  std::string path_;
  int fd_;
  bool created_;
  std::array<bool, kSides.size()> had_{};
};

bool Differs(const AlignmentJob& job, const AlignmentJob& saved) {
  const std::vector<JobValueRef> now = JobValueRefs(job);
  const std::vector<JobValueRef> before = JobValueRefs(saved);
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (!SameValue(now[i], before[i])) return true;
  }
  return false;
}

void WriteJobValues(Database& db, const AlignmentJob& job, const AlignmentJob& saved) {
  const std::vector<JobValueRef> now = JobValueRefs(job);
  const std::vector<JobValueRef> before = JobValueRefs(saved);
  Statement put = db.Prepare("INSERT OR REPLACE INTO job_value (name, value) VALUES (?1, ?2)");
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (SameValue(now[i], before[i])) continue;
    put.Bind(1, now[i].name);
    BindJobValue(put, 2, now[i]);
    put.Step();
    put.Reset();
  }
}

void WriteNote(Database& db, std::int64_t passId, const PrintNote& note) {
  Statement s = db.Prepare(
      "INSERT INTO print_note (pass_id, printed_at, destination, fault_number) VALUES (?1, ?2, ?3, ?4)");
  s.Bind(1, passId).Bind(2, note.printedAt).Bind(3, note.destination).Bind(4, note.faultNumber);
  s.Step();
}

std::int64_t WritePass(Database& db, const PassRecord& pass) {
  Statement row = db.Prepare(
      "INSERT INTO pass (recorded_at, vertical_acceptable, horizontal_acceptable) VALUES (?1, ?2, ?3)");
  row.Bind(1, pass.recordedAt).Bind(2, pass.verticalAcceptable ? 1 : 0).Bind(3, pass.horizontalAcceptable ? 1 : 0);
  row.Step();
  const std::int64_t id = db.LastInsertId();
  Statement value = db.Prepare("INSERT INTO pass_value (pass_id, name, value) VALUES (?1, ?2, ?3)");
  for (const JobValueRef& ref : JobValueRefs(pass.job)) {
    value.Bind(1, id).Bind(2, ref.name);
    BindJobValue(value, 3, ref);
    value.Step();
    value.Reset();
  }
  for (const PrintNote& note : pass.prints) WriteNote(db, id, note);
  return id;
}

// A pass's values and verdicts in place of those it was written with.
void RewritePass(Database& db, std::int64_t passId, const PassRecord& pass) {
  Statement verdicts = db.Prepare("UPDATE pass SET vertical_acceptable = ?2, horizontal_acceptable = ?3 WHERE id = ?1");
  verdicts.Bind(1, passId).Bind(2, pass.verticalAcceptable ? 1 : 0).Bind(3, pass.horizontalAcceptable ? 1 : 0);
  verdicts.Step();
  const AlignmentJob& job = pass.job;
  Statement gone = db.Prepare("DELETE FROM pass_value WHERE pass_id = ?1");
  gone.Bind(1, passId);
  gone.Step();
  Statement value = db.Prepare("INSERT INTO pass_value (pass_id, name, value) VALUES (?1, ?2, ?3)");
  for (const JobValueRef& ref : JobValueRefs(job)) {
    value.Bind(1, passId).Bind(2, ref.name);
    BindJobValue(value, 3, ref);
    value.Step();
    value.Reset();
  }
}

// Whether the file at path holds a new job in units and method and nothing else (the last
// run typed nothing: its units, method and the date a new job is given), with no log beside it; saved is
// then what it holds. Starting it afresh would write only what it holds.
bool HoldsBlankJob(const std::string& path, const std::string& name, int fd, JobUnits units, JobMethod method,
                   AlignmentJob& saved) {
  for (const char* side : {"-wal", "-journal"}) {
    struct stat st {};
    if (lstat((path + side).c_str(), &st) == 0) return false;
  }
  try {
    CheckHeader(name, fd);
    Database db(path, Database::Access::Look);
    if (CheckSchema(db, name, false)) return false;
    if (db.QueryInteger("PRAGMA user_version") != JobFile::kFormatVersion) return false;
    if (db.QueryInteger("SELECT count(*) FROM pass") != 0) return false;
    if (db.QueryInteger("SELECT count(*) FROM print_note") != 0) return false;
    if (db.QueryInteger("SELECT count(*) FROM job_value WHERE name NOT IN ('units', 'method', 'date')") != 0)
      return false;
    AlignmentJob held;
    Statement rows = db.Prepare("SELECT name, value FROM job_value");
    ReadJobValues(rows, held, name, "the value");
    if (held.units != units || held.method != method) return false;
    saved = held;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// After a failed write or read: the open transaction, if any, is given up. A rollback that
// fails too leaves nothing more to do; the error already in hand is the one to report.
// Every pass of the file at path judged as an opening judges them, on a connection of its
// own (for another thread): empty when all are good, else the refusal's line.
std::string JudgePasses(const std::string& path, const std::string& name) {
  std::unique_ptr<Database> db;
  try {
    try {
      db = std::make_unique<Database>(path, Database::Access::Look);
      db->Exec("BEGIN");
      JudgeJobAndPasses(*db, name, nullptr);
    } catch (const StoreError& e) {
      if (db && IsDamage(e)) RefuseDamaged(*db, name);
      Refuse(name, UserWords(e));
    }
  } catch (const JobFileError& e) {
    return e.what();
  } catch (const std::bad_alloc&) {
    return name + ": out of memory";
  }
  return {};
}

void RollBackQuietly(Database* db) {
  if (db == nullptr || !db->InTransaction()) return;
  try {
    db->Exec("ROLLBACK");
  } catch (const StoreError&) {
  }
}

}  // namespace

JobFile::JobFile(std::string name, Owner owner, std::optional<JobUnits> units, Check check)
    : name_(std::move(name)), owner_(owner), units_(units), check_(check) {}

JobFile::~JobFile() { ReleaseConnection(); }

std::unique_ptr<JobFile> JobFile::Open(const std::string& path, Start start, Owner owner,
                                       std::optional<JobUnits> units, Check check,
                                       std::optional<JobMethod> method) {
  std::unique_ptr<JobFile> file(new JobFile(path, owner, units, check));
  file->method_ = method;
  file->path_ = owner == Owner::User ? ResolvedPath(path) : OwnPath(path);
  file->Connect(start == Start::Afresh);
  return file;
}

// Everything that can refuse the file happens before SQLite writes a byte of it or makes
// a file beside it.
void JobFile::Connect(bool fresh) {
  // A judgement is deferred at the first opening only: a later one (after the file was
  // moved or a save failed) judges before it returns.
  const Check check = std::exchange(check_, check_ == Check::Deferred ? Check::Passes : check_);
  if (owner_ == Owner::Korva) CheckOwnFolder(path_, name_);
  struct stat st {};
  const bool exists = lstat(path_.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) Refuse(name_, std::strerror(errno));
  if (exists && S_ISLNK(st.st_mode)) Refuse(name_, "a symbolic link (KORVA writes its own file only)");
  if (exists && !S_ISREG(st.st_mode)) Refuse(name_, "not a regular file");
  // Another name of the last-job file is someone's job, which a fresh start would empty.
  constexpr const char* kHardLink = "a file with another name, a hard link (KORVA writes its own file only)";
  if (exists && owner_ == Owner::Korva && st.st_nlink > 1) Refuse(name_, kHardLink);
  CheckSideFiles(path_, name_);
  CheckWritable(path_, name_, exists);

  const mode_t mode = owner_ == Owner::Korva ? 0600 : 0666;
  int fd = open(path_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (exists ? 0 : O_CREAT | O_EXCL), mode);
  const bool created = fd >= 0 && !exists;
  if (fd < 0 && !exists && errno == EEXIST) fd = open(path_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0 && errno == ELOOP) Refuse(name_, "a symbolic link (KORVA writes its own file only)");
  if (fd < 0) Refuse(name_, std::strerror(errno));
  OpenedFile opened(path_, fd, created);
  // What was opened is what was looked at: a regular file, the last-job file of one name.
  if (fstat(fd, &st) != 0) Refuse(name_, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) Refuse(name_, "not a regular file");
  if (owner_ == Owner::Korva && st.st_nlink > 1) Refuse(name_, kHardLink);
  LockJobFile(name_, fd);
  CheckOtherNames(path_, name_, st);
  // The last-job file is the user's alone, whatever made it.
  if (owner_ == Owner::Korva && (st.st_mode & 07777) != 0600 && fchmod(fd, 0600) != 0) {
    Refuse(name_, std::string("cannot be made private: ") + std::strerror(errno));
  }

  AlignmentJob saved;
  bool isNew = true;
  bool deferred = false;
  std::string notice;
  if (fresh && HoldsBlankJob(path_, name_, fd, units_.value_or(JobUnits::inch),
                             method_.value_or(JobMethod::reverse), saved)) {
    // Nothing to start afresh: the file is kept as it is, and nothing is written.
    fresh = false;
    isNew = false;
  } else if (fresh) {
    // The last-job file starts empty, whatever it held; a log of the old contents goes too.
    unlink((path_ + "-wal").c_str());
    unlink((path_ + "-shm").c_str());
    unlink((path_ + "-journal").c_str());
    if (ftruncate(fd, 0) != 0) Refuse(name_, std::strerror(errno));
  } else {
    CheckHeader(name_, fd);
    const FileLook look(path_, name_);
    std::unique_ptr<Database> db;
    deferred = check == Check::Deferred && !look.Recovered();
    const bool jobOnly = check == Check::Job && !look.Recovered();
    try {
      db = look.Open();
      isNew = CheckSchema(*db, name_, look.Recovered() || check == Check::Whole);
      if (!isNew && (deferred || jobOnly)) {
        db->Exec("BEGIN");
        ReadJobInHand(*db, name_, saved);
        // The last pass is the one a pass of this run follows.
        const std::size_t passes = PassCount(*db);
        if (passes > 0) {
          PassRecord last;
          PassCursor(*db, name_, passes - 1).Next(last);
        }
        db->Exec("COMMIT");
      } else if (!isNew) {
        JudgeJobAndPasses(*db, name_, &saved);
      }
    } catch (const StoreError& e) {
      if (db && IsDamage(e)) RefuseDamaged(*db, name_);
      Refuse(name_, UserWords(e));
    }
    // A job the file holds keeps its units: others asked for refuse the file.
    if (!isNew && units_ && *units_ != saved.units) {
      Refuse(name_, std::string("the job in this file is in ") + UnitsOf(saved.units).name +
                        " (a job keeps its units): --units " + UnitsOf(*units_).name + " is refused");
    }
    if (!isNew && method_ && *method_ != saved.method) {
      Refuse(name_, std::string("the job in this file is a ") + MethodOf(saved.method).title +
                        " job (a job keeps its method): --method " + MethodOf(*method_).name + " is refused");
    }
    if (look.ForeignLog()) notice = look.SetForeignLogAside();
  }
  if (isNew) {
    saved.units = units_.value_or(JobUnits::inch);
    saved.method = method_.value_or(JobMethod::reverse);
  }
  if (fstat(fd, &st) != 0) Refuse(name_, std::strerror(errno));
  if (deferred && !isNew) {
    // Nothing is written until the passes are judged: a refusal leaves the file as it was.
    judgement_ = std::async(std::launch::async, JudgePasses, path_, name_);
  } else {
    OpenWriter(isNew, saved.units, created, fresh, saved.method);
  }
  saved_ = saved;
  if (!notice.empty()) notice_ = notice;
  disowned_ = false;
  lockFd_ = opened.Keep();
  device_ = st.st_dev;
  inode_ = st.st_ino;
}

std::string JobFile::FinishOpening() {
  if (!judgement_.valid()) return {};
  std::string why = judgement_.get();
  malloc_trim(0);  // what the judgement's thread read is given back, not kept resident
  if (why.empty()) {
    // A refusal now leaves the folder as Open's would: no log or index made beside the file.
    const char* const sides[] = {"-wal", "-shm", "-journal"};
    bool had[3] = {};
    for (std::size_t i = 0; i < 3; ++i) had[i] = access((path_ + sides[i]).c_str(), F_OK) == 0;
    try {
      OpenWriter(false, saved_.units, false, false);
    } catch (const JobFileError& e) {
      why = e.what();
      for (std::size_t i = 0; i < 3; ++i) {
        if (!had[i]) unlink((path_ + sides[i]).c_str());
      }
    }
  }
  if (!why.empty()) ReleaseConnection();
  return why;
}

// The connection that writes: the file made or brought up to the present format, and its
// write-ahead log.
void JobFile::OpenWriter(bool isNew, JobUnits units, bool created, bool fresh, JobMethod method) {
  try {
    auto db = std::make_unique<Database>(path_, Database::Access::Create);
    db->Exec("PRAGMA busy_timeout = 2000");
    // A new file gets its tables in a rollback journal, so that its header names KORVA
    // before any log exists: a run killed at any moment leaves a file that reads as a job.
    if (isNew) {
      CreateSchema(*db, units, method);
    } else {
      UpgradeSchema(*db, name_);
    }
    // Then the write-ahead log: a commit is one append and one fsync of the log (well
    // under a millisecond here, where a rollback journal's create, write, sync and delete
    // take 8 to 25 ms). synchronous = FULL syncs the log at every commit, so that a
    // commit that has returned survives a power cut.
    db->QueryText("PRAGMA journal_mode = WAL");
    db->Exec("PRAGMA synchronous = FULL");
    // The log exists now: reading through it once shows that it can be.
    (void)db->QueryInteger("SELECT count(*) FROM job_value");
    if (created || fresh) SyncFolder(path_);
    db_ = std::move(db);
    logMarkFd_ = MarkLogInUse(path_);
  } catch (const StoreError& e) {
    db_.reset();
    Refuse(name_, UserWords(e));
  }
}

void JobFile::ReleaseConnection() {
  db_.reset();  // the last connection: the log goes into the file and is removed
  if (logMarkFd_ >= 0) close(logMarkFd_);
  logMarkFd_ = -1;
  if (lockFd_ >= 0) close(lockFd_);
  lockFd_ = -1;
}

// The file has been renamed, removed or replaced behind this connection: what the file
// was is made whole (its log taken into it, wherever it now is), and the log and index
// that carry the file's name are removed, so that nothing is left for the next opening of
// that name to take in. Once only: later ones would belong to whoever has the name then.
void JobFile::Disown() {
  if (disowned_ || !db_) return;
  disowned_ = true;
  try {
    db_->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const StoreError&) {
  }
  unlink((path_ + "-wal").c_str());
  unlink((path_ + "-shm").c_str());
}

// The file was removed or renamed away while open: a complete copy of what this connection
// holds goes back under its name, and the job goes on in that copy. A file that has taken
// its place is someone else's: nothing is written, and the saves fail until it is gone.
void JobFile::FollowPath() {
  struct stat st {};
  if (lstat(path_.c_str(), &st) == 0) {
    if (st.st_dev == device_ && st.st_ino == inode_) return;
    Disown();
    throw StoreError("the file has been replaced by another one");
  }
  if (errno != ENOENT) throw StoreError(std::strerror(errno));
  if (db_) {
    Disown();
    Statement copy = db_->Prepare("VACUUM INTO ?1");
    copy.Bind(1, path_);
    copy.Step();
    const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
      fsync(fd);
      close(fd);
    }
    SyncFolder(path_);
  }
  ReleaseConnection();
  try {
    Connect(false);
  } catch (const JobFileError& e) {
    throw StoreError(e.what());
  }
}

SaveResult JobFile::Flush(const AlignmentJob* job) {
  try {
    if (judgement_.valid()) {
      const std::string why = FinishOpening();
      if (!why.empty()) throw StoreError(why);
    }
    if (!db_) {
      try {
        Connect(false);
      } catch (const JobFileError& e) {
        throw StoreError(e.what());
      }
    }
    FollowPath();
    if (unwrittenPasses_.empty() && unwrittenNotes_.empty() && !unwrittenAmendment_ &&
        (job == nullptr || !Differs(*job, saved_)))
      return {};
    db_->Exec("BEGIN IMMEDIATE");
    std::int64_t lastPassId = lastPassId_;
    for (const PrintNote& note : unwrittenNotes_) WriteNote(*db_, lastPassId, note);
    if (unwrittenAmendment_) RewritePass(*db_, lastPassId, *unwrittenAmendment_);
    for (const PassRecord& pass : unwrittenPasses_) lastPassId = WritePass(*db_, pass);
    if (job != nullptr) WriteJobValues(*db_, *job, saved_);
    db_->Exec("COMMIT");
    lastPassId_ = lastPassId;
    unwrittenNotes_.clear();
    unwrittenPasses_.clear();
    unwrittenAmendment_.reset();
    if (job != nullptr) saved_ = *job;
    return {};
  } catch (const StoreError& e) {
    RollBackQuietly(db_.get());
    return {false, e.what()};
  } catch (const std::bad_alloc&) {
    return {false, "out of memory"};
  }
}

SaveResult JobFile::SaveJob(const AlignmentJob& job) { return Flush(&job); }

std::string JobFile::Unsaved(const AlignmentJob& job) const {
  const std::vector<JobValueRef> now = JobValueRefs(job);
  const std::vector<JobValueRef> before = JobValueRefs(saved_);
  std::size_t values = 0;
  std::string names;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (SameValue(now[i], before[i])) continue;
    if (++values <= 4) names += (names.empty() ? "" : ", ") + now[i].name;
  }
  if (values > 4) names += ", ...";
  std::size_t prints = unwrittenNotes_.size();
  for (const PassRecord& pass : unwrittenPasses_) prints += pass.prints.size();
  std::vector<std::string> parts;
  const auto count = [](std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  if (values > 0) parts.push_back(count(values, "value", "values") + " (" + names + ")");
  if (!unwrittenPasses_.empty()) parts.push_back(count(unwrittenPasses_.size(), "pass", "passes"));
  if (prints > 0) parts.push_back(count(prints, "print note", "print notes"));
  if (unwrittenAmendment_) parts.push_back("what the result screens changed of the last pass");
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

SaveResult JobFile::AppendPass(const PassRecord& pass) {
  unwrittenPasses_.push_back(pass);
  const SaveResult result = Flush(&pass.job);
  // The file itself then holds every pass, even if the log is lost with a killed run.
  if (result.saved) {
    try {
      db_->Exec("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const StoreError&) {
    }
  }
  return result;
}

SaveResult JobFile::AmendLastPass(const PassRecord& pass, const AlignmentJob& job) {
  if (!unwrittenPasses_.empty()) {
    PassRecord& last = unwrittenPasses_.back();
    last.job = pass.job;
    last.verticalAcceptable = pass.verticalAcceptable;
    last.horizontalAcceptable = pass.horizontalAcceptable;
  } else if (lastPassId_ != 0) {
    unwrittenAmendment_ = pass;
  }
  return Flush(&job);
}

SaveResult JobFile::AddPrintNote(const PrintNote& note) {
  if (!unwrittenPasses_.empty()) {
    unwrittenPasses_.back().prints.push_back(note);
  } else if (lastPassId_ != 0) {
    unwrittenNotes_.push_back(note);
  } else {
    return {};  // no pass of this run to note it on
  }
  return Flush(nullptr);
}

SaveResult JobFile::AddPrintNoteToPass(std::size_t number, const PrintNote& note) {
  try {
    if (!db_ || number == 0) return {false, "no such pass"};
    db_->Exec("BEGIN IMMEDIATE");
    std::int64_t passId = 0;
    {
      Statement id = db_->Prepare("SELECT id FROM pass ORDER BY id LIMIT 1 OFFSET ?1");
      id.Bind(1, static_cast<std::int64_t>(number - 1));
      if (id.Step()) passId = id.Integer(0);
    }
    if (passId == 0) {
      db_->Exec("ROLLBACK");
      return {false, "no such pass"};
    }
    WriteNote(*db_, passId, note);
    db_->Exec("COMMIT");
    return {};
  } catch (const StoreError& e) {
    RollBackQuietly(db_.get());
    return {false, e.what()};
  }
}

// For the history page of a print: what cannot be read leaves the page out, never the
// print.
std::vector<PassRecord> JobFile::Passes() const {
  std::vector<PassRecord> passes;
  if (db_) {
    try {
      db_->Exec("BEGIN");
      passes = ReadPasses(*db_, path_);
      db_->Exec("COMMIT");
    } catch (const std::exception&) {
      passes.clear();
      RollBackQuietly(db_.get());
    }
  }
  if (!passes.empty()) OverlayUnwritten(passes.back());  // no other KORVA writes to the file while this one has it
  passes.insert(passes.end(), unwrittenPasses_.begin(), unwrittenPasses_.end());
  return passes;
}

void JobFile::OverlayUnwritten(PassRecord& lastWritten) const {
  if (unwrittenAmendment_) {
    lastWritten.job = unwrittenAmendment_->job;
    lastWritten.verticalAcceptable = unwrittenAmendment_->verticalAcceptable;
    lastWritten.horizontalAcceptable = unwrittenAmendment_->horizontalAcceptable;
  }
  for (const PrintNote& note : unwrittenNotes_) lastWritten.prints.push_back(note);
}

PassExcerpt JobFile::Excerpt(std::size_t latest) const {
  PassExcerpt excerpt;
  if (db_) {
    try {
      db_->Exec("BEGIN");
      excerpt = ReadPassExcerpt(*db_, path_, SIZE_MAX, latest);
      db_->Exec("COMMIT");
    } catch (const std::exception&) {
      excerpt = {};
      RollBackQuietly(db_.get());
    }
  }
  const std::size_t written = excerpt.count;
  if (written > 0 && !excerpt.passes.empty() && excerpt.passes.back().first == written - 1)
    OverlayUnwritten(excerpt.passes.back().second);
  for (std::size_t i = 0; i < unwrittenPasses_.size(); ++i) excerpt.passes.emplace_back(written + i, unwrittenPasses_[i]);
  excerpt.count += unwrittenPasses_.size();
  std::vector<std::pair<std::size_t, PassRecord>> kept;
  for (auto& entry : excerpt.passes) {
    if (entry.first == 0 || entry.first + latest >= excerpt.count) kept.push_back(std::move(entry));
  }
  excerpt.passes = std::move(kept);
  return excerpt;
}

}  // namespace korva
