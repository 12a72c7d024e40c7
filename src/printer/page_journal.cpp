#include "printer/page_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>

#include "job/write_all.h"

namespace korva {

namespace {

std::string RecordPath(const std::string& path) { return path + ".korva-page"; }

std::string RecordText(const struct stat& file, off_t before, std::size_t length) {
  char text[96];
  std::snprintf(text, sizeof text, "korva page %ju %ju %jd %zu\n", static_cast<std::uintmax_t>(file.st_dev),
                static_cast<std::uintmax_t>(file.st_ino), static_cast<std::intmax_t>(before), length);
  return text;
}

}  // namespace

PageJournal::PageJournal(const std::string& path, int fd, off_t before, std::size_t length)
    : record_(RecordPath(path)) {
  struct stat file {};
  if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return;
  const int record = open(record_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  if (record < 0) return;
  made_ = true;
  const std::string text = RecordText(file, before, length);
  (void)WriteAll(record, text.data(), text.size());
  close(record);
}

PageJournal::~PageJournal() {
  if (made_) unlink(record_.c_str());
}

void MendTornPage(const std::string& path, int fd) {
  const std::string recordPath = RecordPath(path);
  const int record = open(recordPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (record < 0) return;
  struct stat info {};
  char text[128] = {};
  const bool ours = fstat(record, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                    info.st_nlink == 1 && info.st_size < static_cast<off_t>(sizeof text);
  const ssize_t got = ours ? read(record, text, sizeof text - 1) : -1;
  close(record);
  if (!ours) return;

  struct stat file {};
  std::uintmax_t device = 0, inode = 0;
  std::intmax_t before = 0;
  std::size_t length = 0;
  int end = 0;
  // A record cut short itself was made before its page was begun: nothing to cut.
  if (got > 0 && std::sscanf(text, "korva page %ju %ju %jd %zu\n%n", &device, &inode, &before, &length, &end) == 4 &&
      end == got && fstat(fd, &file) == 0 && S_ISREG(file.st_mode) &&
      device == static_cast<std::uintmax_t>(file.st_dev) && inode == static_cast<std::uintmax_t>(file.st_ino)) {
    // Only a file that ends inside the page was cut short; one that holds the page whole
    // (killed after the write) or has changed since keeps what it holds.
    const std::intmax_t size = file.st_size;
    if (before >= 0 && size > before && size < before + static_cast<std::intmax_t>(length))
      (void)ftruncate(fd, static_cast<off_t>(before));
  }
  unlink(recordPath.c_str());
}

}  // namespace korva
