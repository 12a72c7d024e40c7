#include "platform/standard_files.h"

#include <fcntl.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korva {
namespace {

// Compares device numbers, not paths; the character device check rules out a block device with the
// same number.
bool IsDevNull(int fd) {
  struct stat a {}, b {};
  return fstat(fd, &a) == 0 && stat("/dev/null", &b) == 0 && a.st_rdev == b.st_rdev && S_ISCHR(a.st_mode);
}

TEST(StandardFiles, ClosedStandardFilesAreOpenedOnDevNullAndAFileOpenedLaterGetsAnother) {
  for (const int closed : {0, 1, 2}) {
    const pid_t pid = fork();
    if (pid == 0) {
      close(closed);
      if (closed == 0) close(2);  // two at once, the lower first
      OpenClosedStandardFiles();
      const int file = open("/tmp", O_RDONLY | O_DIRECTORY);
      // open() returns the lowest free descriptor, so a number above 2 proves that 0, 1 and 2 are
      // all taken.
      const bool ok = IsDevNull(closed) && (closed != 0 || IsDevNull(2)) && file > 2;
      _exit(ok ? 0 : 3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "fd " << closed;
  }
}

TEST(StandardFiles, OpenStandardFilesAreLeftAsTheyAre) {
  struct stat before {}, after {};
  ASSERT_EQ(fstat(1, &before), 0);
  OpenClosedStandardFiles();
  ASSERT_EQ(fstat(1, &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(before.st_dev, after.st_dev);
}

// A write that fails is told, as cat tells it: a standard output closed at the start
// (now on /dev/null), a full disk.
TEST(StandardFiles, AFailedWriteToStandardOutputIsTold) {
  for (const bool closed : {true, false}) {
    const pid_t pid = fork();
    if (pid == 0) {
      if (closed) {
        close(1);
      } else {
        const int full = open("/dev/full", O_WRONLY);
        if (full < 0 || dup2(full, 1) != 1) _exit(4);
      }
      OpenClosedStandardFiles();
      const bool written = WriteStandardOutput("Alignment History\n");
      _exit(!written && errno == (closed ? EBADF : ENOSPC) ? 0 : 3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << (closed ? "closed" : "/dev/full");
  }
}

}  // namespace
}  // namespace korva
