#include "store/job_file_checks.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "store/job_file.h"
#include "store/message_text.h"
#include "store/sqlite_db.h"

namespace korva {

namespace {

// True when owner, group and others all lack write permission. CheckWritable asks this beside
// access(), which lets root write whatever the mode says.
bool NoWriteBits(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// Each byte is widened before its shift, since a plain byte would become a signed int that 24
// places could overflow. Bytes 4B 4F 52 56 give 0x4B4F5256.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// The lock is one byte above those SQLite locks in the database file (0x40000000 to
// 0x400001ff), so that the two never meet. An open-file-description lock belongs to
// this descriptor alone: SQLite closing its own descriptors cannot drop it.
constexpr off_t kLockByte = 0x40000400;

// SQLite's codes (sqlite3.h is not needed for these few).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteNoMem = 7;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADb = 26;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

void Refuse(const std::string& name, const std::string& why) {
  throw JobFileError(MessageText(name + ": " + FirstLine(why)));
}

std::string UserWords(const StoreError& e) {
  const int sys = e.systemErrno();
  // Tested before the switch because a full disk or quota can also arrive as an I/O error carrying
  // ENOSPC or EDQUOT, which would otherwise read as a disk fault.
  if (e.code() == kSqliteFull || sys == ENOSPC || sys == EDQUOT) return "the disk is full";
  switch (e.code()) {
    case kSqliteCorrupt:
    case kSqliteNotADb: return "the file is damaged";
    case kSqliteNoMem: return "out of memory";
    case kSqliteBusy:
    case kSqliteLocked: return "the file is in use by another program";
    case kSqliteReadOnly: return "the file cannot be written";
    case kSqliteIoErr:
      return sys != 0 ? std::string("the disk could not be read or written (") + std::strerror(sys) + ")"
                      : "the disk could not be read or written";
    case kSqliteCantOpen:
      return sys != 0 ? std::string("the file cannot be opened (") + std::strerror(sys) + ")"
                      : "the file cannot be opened";
    default: return FirstLine(e.what());
  }
}

std::string ResolvedPath(const std::string& name) {
  if (char* real = realpath(name.c_str(), nullptr)) {
    std::string path(real);
    free(real);
    return path;
  }
  if (errno != ENOENT) Refuse(name, std::strerror(errno));
  struct stat st {};
  if (lstat(name.c_str(), &st) == 0) Refuse(name, "a symbolic link to a file that does not exist");
  // A new file: its folder resolved, its own name kept.
  return OwnPath(name);
}

std::string OwnPath(const std::string& name) {
  const std::string folder = FolderOf(name);
  char* real = realpath(folder.c_str(), nullptr);
  if (real == nullptr) Refuse(name, std::string("folder ") + folder + ": " + std::strerror(errno));
  std::string path(real);
  free(real);
  const std::size_t slash = name.find_last_of('/');
  return (path == "/" ? "" : path) + "/" + (slash == std::string::npos ? name : name.substr(slash + 1));
}

void CheckOwnFolder(const std::string& path, const std::string& name) {
  const std::string folder = FolderOf(path);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 && errno == ELOOP) {
    Refuse(name, "the folder " + folder + " is a symbolic link (KORVA keeps its own folder)");
  }
  if (fd < 0 || fstat(fd, &st) != 0) {
    const int error = errno;
    if (fd >= 0) close(fd);
    Refuse(name, std::string("folder ") + folder + ": " + std::strerror(error));
  }
  if (st.st_uid != geteuid()) {
    close(fd);
    Refuse(name, "the folder " + folder + " belongs to another user");
  }
  // The job may be private: the folder is the user's alone, whatever made it.
  const bool made = (st.st_mode & 07777) == 0700 || fchmod(fd, 0700) == 0;
  const int error = errno;
  close(fd);
  if (!made) Refuse(name, "the folder " + folder + " cannot be made private: " + std::strerror(error));
}

void CheckSideFiles(const std::string& path, const std::string& name) {
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    struct stat st {};
    if (lstat((path + side).c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) Refuse(name, name + side + " is a symbolic link");
    // A FIFO or a device there would make SQLite wait for ever, or read what is no log.
    if (!S_ISREG(st.st_mode)) Refuse(name, name + side + " is not a regular file");
  }
}

// Works on the text alone: "job" gives ".", "/job" gives "/", "a/b/job" gives "a/b".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void CheckWritable(const std::string& path, const std::string& name, bool fileExists) {
  const std::string folder = FolderOf(path);
  const std::string shownFolder = FolderOf(name);
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) Refuse(name, std::string("folder ") + shownFolder + ": " + std::strerror(errno));
  if (access(folder.c_str(), W_OK | X_OK) != 0 || NoWriteBits(st)) {
    Refuse(name, "the folder " + shownFolder + " is read-only (the job file needs a writable folder for its journal)");
  }
  if (!fileExists) return;
  if (stat(path.c_str(), &st) != 0) Refuse(name, std::strerror(errno));
  if (access(path.c_str(), W_OK) != 0 || NoWriteBits(st)) Refuse(name, "the file is read-only");
}

// pread leaves the descriptor's offset alone. An empty file passes, for the caller to take as new
// or refuse; 1 to 99 bytes are too short for an SQLite header and are refused.
void CheckHeader(const std::string& path, int fd) {
  std::array<unsigned char, 100> header{};
  const ssize_t got = pread(fd, header.data(), header.size(), 0);
  if (got < 0) Refuse(path, std::strerror(errno));
  if (got == 0) return;
  static constexpr char kMagic[] = "SQLite format 3";  // and its terminating 0
  if (got < static_cast<ssize_t>(header.size()) || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
    Refuse(path, "not a KORVA job file (not an SQLite database)");
  }
  if (BigEndian32(&header[68]) != JobFile::kApplicationId) {
    Refuse(path, "not a KORVA job file (an SQLite database of something else)");
  }
  const std::uint32_t version = BigEndian32(&header[60]);
  if (version > static_cast<std::uint32_t>(JobFile::kFormatVersion)) {
    Refuse(path, "written by a newer KORVA (job file format " + std::to_string(version) + "; this one reads format " +
                     std::to_string(JobFile::kFormatVersion) + ")");
  }
  // SQLite keeps user_version at 0 until a program sets it.
  if (version == 0) Refuse(path, "not a complete KORVA job file (it has no format number)");
}

// The mark is the same byte in the index beside the file: the index of the name the
// running KORVA opened the file by.
int MarkLogInUse(const std::string& path) {
  const int fd = open((path + "-shm").c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockByte;
  lock.l_len = 1;
  if (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool LogInUseByAnother(const std::string& path) {
  const int fd = open((path + "-shm").c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool marked = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockedByAnother(fd);
  close(fd);
  return marked;
}

void CheckOtherNames(const std::string& path, const std::string& name, const struct stat& file) {
  if (file.st_nlink <= 1) return;
  const std::string folder = FolderOf(path);
  const std::string own = path.substr(path.find_last_of('/') + 1);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  std::string other;
  while (const dirent* entry = readdir(dir)) {
    const std::string log = entry->d_name;
    for (const std::string side : {"-wal", "-journal"}) {
      if (log.size() <= side.size() || log.compare(log.size() - side.size(), side.size(), side) != 0) continue;
      const std::string base = log.substr(0, log.size() - side.size());
      struct stat st {};
      if (base == own || stat((folder + "/" + base).c_str(), &st) != 0) continue;
      if (st.st_dev != file.st_dev || st.st_ino != file.st_ino) continue;
      if (lstat((folder + "/" + log).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) other = base;
    }
  }
  closedir(dir);
  if (!other.empty()) {
    Refuse(name, "its other name " + other + " has a killed run's log beside it: open the job by that name, " +
                     "which keeps that run's work");
  }
}

// F_OFD_GETLK places no lock: it overwrites the struct with a conflicting lock, or sets l_type to
// F_UNLCK when there is none. Asking as a writer makes any lock on the byte conflict.
bool LockedByAnother(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockByte;
  lock.l_len = 1;
  return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

void LockJobFile(const std::string& path, int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockByte;
  lock.l_len = 1;
  // Returns at once instead of waiting for a holder. The lock lasts until the descriptor is
  // closed, so JobFile keeps it open beside SQLite's own.
  if (fcntl(fd, F_OFD_SETLK, &lock) == 0) return;
  if (errno == EAGAIN || errno == EACCES) {
    Refuse(path, "open in another KORVA (a job is kept by one program at a time)");
  }
  Refuse(path, std::string("cannot be locked: ") + std::strerror(errno));
}

// A new file's name is sure to survive a power cut only once its folder is synced. Failure here is
// not reported.
void SyncFolder(const std::string& path) {
  const int dir = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  fsync(dir);
  close(dir);
}

}  // namespace korva
