#include "store/job_file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "store/job_file.h"

namespace korva {

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& why) { throw JobFileError(path + ": " + why); }

bool NoWriteBits(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// The lock is one byte above those SQLite locks in the database file (0x40000000 to
// 0x400001ff), so that the two never meet. An open-file-description lock belongs to
// this descriptor alone: SQLite closing its own descriptors cannot drop it.
constexpr off_t kLockByte = 0x40000400;

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void CheckWritable(const std::string& path, bool fileExists) {
  const std::string folder = FolderOf(path);
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) Refuse(path, std::string("folder ") + folder + ": " + std::strerror(errno));
  if (access(folder.c_str(), W_OK | X_OK) != 0 || NoWriteBits(st)) {
    Refuse(path, "the folder " + folder + " is read-only (the job file needs a writable folder for its journal)");
  }
  if (!fileExists) return;
  if (stat(path.c_str(), &st) != 0) Refuse(path, std::strerror(errno));
  if (access(path.c_str(), W_OK) != 0 || NoWriteBits(st)) Refuse(path, "the file is read-only");
}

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
  if (version == 0) Refuse(path, "not a complete KORVA job file (it has no format number)");
}

void LockJobFile(const std::string& path, int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockByte;
  lock.l_len = 1;
  if (fcntl(fd, F_OFD_SETLK, &lock) == 0) return;
  if (errno == EAGAIN || errno == EACCES) {
    Refuse(path, "open in another KORVA (a job is kept by one program at a time)");
  }
  Refuse(path, std::string("cannot be locked: ") + std::strerror(errno));
}

void SyncFolder(const std::string& path) {
  const int dir = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  fsync(dir);
  close(dir);
}

}  // namespace korva
