#include "store/job_file_look.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "store/job_file.h"
#include "store/job_file_checks.h"
#include "store/job_file_schema.h"
#include "store/message_text.h"
#include "store/sqlite_db.h"

namespace korva {

namespace {

constexpr const char* kLogs[] = {"-wal", "-journal"};
constexpr const char* kKeptTables[] = {"pass", "pass_value", "print_note"};
constexpr const char* kLookPrefix = "korva-look-";

// The logs beside path that SQLite would play into it: present and not empty. Each is a
// regular file (CheckSideFiles has refused anything else).
std::vector<std::string> LogsOf(const std::string& path) {
  std::vector<std::string> logs;
  for (const char* side : kLogs) {
    struct stat st {};
    if (lstat((path + side).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) logs.push_back(side);
  }
  return logs;
}

// The whole of a regular file. Opened without waiting and without following a link, so
// that a FIFO or a link put in its place since it was looked at cannot hang or mislead.
std::string ReadRegularFile(const std::string& path, const std::string& name) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) Refuse(name, std::string("its log cannot be checked (") + std::strerror(errno) + ")");
  std::string bytes;
  struct stat st {};
  const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  int error = 0;
  if (regular) {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got > 0) {
        bytes.append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0) {
        break;
      } else if (errno != EINTR) {
        error = errno;
        break;
      }
    }
  }
  close(fd);
  if (!regular) Refuse(name, path.substr(path.find_last_of('/') + 1) + " is not a regular file");
  if (error != 0) Refuse(name, std::string("its log cannot be checked (") + std::strerror(error) + ")");
  return bytes;
}

bool WriteNewFile(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  return close(fd) == 0 && done == bytes.size();
}

std::string LookFolderParent() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

// The folders of looks whose process is gone (killed while it played a log): a folder
// named korva-look-PID-..., of this user, a folder and no link, whose PID runs no more.
void RemoveStaleLooks(const std::string& parent) {
  DIR* dir = opendir(parent.c_str());
  if (dir == nullptr) return;
  const std::string prefix = kLookPrefix;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.rfind(prefix, 0) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (pid <= 0 || end == nullptr || *end != '-') continue;
    if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    const std::string folder = parent + "/" + name;
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) continue;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  closedir(dir);
}

// The file with its logs played in, by SQLite, in a private folder that is gone again
// before this returns: what the look keeps is in memory, so that a killed run leaves no
// copy of the job behind. None when SQLite cannot play the logs.
std::optional<std::string> Played(const std::string& path, const std::string& name, const std::string& file,
                   const std::vector<std::string>& logs) {
  const std::string parent = LookFolderParent();
  RemoveStaleLooks(parent);
  std::string folder = parent + "/" + kLookPrefix + std::to_string(getpid()) + "-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    Refuse(name, std::string("its log cannot be checked (") + std::strerror(errno) + ")");
  }
  struct Remove {
    std::string folder;
    ~Remove() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } remove{folder};
  const std::string played = folder + "/played";
  bool written = WriteNewFile(played, file);
  for (const std::string& side : logs) {
    if (written) written = WriteNewFile(played + side, ReadRegularFile(path + side, name));
  }
  if (!written) Refuse(name, std::string("its log cannot be checked (") + std::strerror(errno) + ")");
  try {
    Database db(played, Database::Access::Existing);
    db.Exec("PRAGMA synchronous = OFF");
    (void)db.QueryInteger("SELECT count(*) FROM sqlite_schema");  // a hot journal is played back here
    (void)db.QueryText("PRAGMA wal_checkpoint(TRUNCATE)");      // and a log into the file
  } catch (const StoreError&) {
    return std::nullopt;  // a log SQLite cannot play is no log of this file's
  }
  return ReadRegularFile(played, name);
}

// Whether the image is a KORVA job (or an empty file); isNew says which.
bool Sound(const std::string& image, const std::string& name, bool& isNew) {
  try {
    isNew = CheckSchema(*Database::FromImage(image), name);
    return true;
  } catch (const JobFileError&) {
  } catch (const StoreError&) {
  }
  return false;
}

// Whether every row of the kept tables of alone is in played, unchanged (the log only
// added). An alone that cannot be read (a killed run's half-made file) has nothing to keep.
bool KeepsEveryPass(const std::string& played, const std::string& alone) {
  const std::unique_ptr<Database> db = Database::FromImage(played);
  try {
    db->AttachImage("alone", alone);
  } catch (const StoreError&) {
    return true;
  }
  for (const char* table : kKeptTables) {
    const std::string t(table);
    std::int64_t lost = 0;
    try {
      lost = db->QueryInteger("SELECT count(*) FROM (SELECT * FROM alone." + t + " EXCEPT SELECT * FROM main." + t + ")");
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
  const std::string alone = ReadRegularFile(path, name);
  std::optional<std::string> played = Played(path, name, alone, logs);
  bool playedNew = false;
  bool own = played && Sound(*played, name, playedNew);
  if (own && !playedNew) {
    try {
      own = KeepsEveryPass(*played, alone);
    } catch (const StoreError&) {
      own = false;
    }
  }
  foreign_ = !own;
  image_ = own ? std::move(*played) : alone;
  imaged_ = true;
}

FileLook::~FileLook() = default;

std::unique_ptr<Database> FileLook::Open() const {
  if (!imaged_) return std::make_unique<Database>(path_, Database::Access::Look);
  return Database::FromImage(image_);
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
  return MessageText(said);
}

}  // namespace korva
