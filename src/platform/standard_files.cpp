#include "platform/standard_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace korva {

namespace {

// Which of descriptors 0 to 2 were closed at the start (and now stand on /dev/null).
bool closedAtStart[3] = {false, false, false};

}  // namespace

void OpenClosedStandardFiles() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    closedAtStart[fd] = true;
    // open() takes the lowest free descriptor, which is this one.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) close(opened);
  }
}

bool StandardOutputClosedAtStart() { return closedAtStart[1]; }

bool WriteStandardOutput(std::string_view text) {
  if (closedAtStart[1]) {
    errno = EBADF;
    return false;
  }
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  const int error = errno;
  if (std::fflush(stdout) != 0 || !written || std::ferror(stdout) != 0) {
    if (errno == 0) errno = error != 0 ? error : EIO;
    return false;
  }
  return true;
}

}  // namespace korva
