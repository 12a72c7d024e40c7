#include "printer/printer_fd_write.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace korva {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A device whose poll() says "ready" and whose write then still refuses (the parallel
// port driver has no poll of its own) is asked again after this pause, so that waiting
// for it sleeps instead of spinning.
constexpr int kRetryPauseMs = 50;

// How often a locked file is tried again: the wait sleeps between tries.
constexpr int kLockRetryMs = 50;

bool OutOfPaper(int fd) {
  int status = 0;
  if (ioctl(fd, LPGETSTATUS, &status) != 0) return false;
  return (status & LP_POUTPA) != 0;
}

}  // namespace

int MillisecondsLeft(SteadyClock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

PrinterStatus LockPrinterFile(int fd, int timeoutMs) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const int left = MillisecondsLeft(deadline);
    if (error != EWOULDBLOCK && error != EINTR) break;  // a file system without locks: go on
    if (left == 0) return PrinterStatus::TimeOut;
    (void)poll(nullptr, 0, std::min(left, kLockRetryMs));
  }
  return PrinterStatus::Ok;
}

PrinterStatus StatusOfWriteError(int error) {
  // A full disk, or a file that has reached the size limit (ulimit -f), is out of paper.
  return error == ENOSPC || error == EFBIG ? PrinterStatus::OutOfPaper : PrinterStatus::IOError;
}

int OpenPrinterFile(const char* path, int flags, unsigned mode) {
  int fd = -1;
  do {
    fd = open(path, flags, static_cast<mode_t>(mode));
  } while (fd < 0 && errno == EINTR);
  return fd;
}

PrinterStatus ClosePrinterFile(int& fd) {
  if (fd < 0) return PrinterStatus::Ok;
  const int result = close(fd);
  fd = -1;
  if (result != 0 && errno != EINTR) return StatusOfWriteError(errno);
  return PrinterStatus::Ok;
}

PrinterStatus WriteByteWithin(int fd, std::uint8_t byte, int timeoutMs, bool askPaperState, int endedFd) {
  const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  bool pollUntrusted = false;
  for (;;) {
    const ssize_t written = write(fd, &byte, 1);
    if (written == 1) return PrinterStatus::Ok;
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return StatusOfWriteError(errno);

    // Refused for now: the printer is busy, off line or out of paper.
    if (askPaperState && OutOfPaper(fd)) return PrinterStatus::OutOfPaper;
    const int left = MillisecondsLeft(deadline);
    if (left == 0) return PrinterStatus::TimeOut;
    if (pollUntrusted) {
      (void)poll(nullptr, 0, std::min(left, kRetryPauseMs));
      continue;
    }
    pollfd ready[2] = {{fd, POLLOUT, 0}, {endedFd, POLLIN, 0}};
    const int answer = poll(ready, endedFd >= 0 ? 2 : 1, left);
    if (answer == 0) return PrinterStatus::TimeOut;
    if (answer > 0 && ready[1].revents != 0) return PrinterStatus::IOError;
    // Ready (or an error the next write will name): if that write refuses again, this
    // device's poll cannot be trusted. A poll that fails is not trusted either.
    if ((answer > 0 && ready[0].revents != 0) || (answer < 0 && errno != EINTR)) pollUntrusted = true;
  }
}

SigpipeIgnored::SigpipeIgnored() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  changed_ = sigaction(SIGPIPE, &ignore, &previous_) == 0;
}

SigpipeIgnored::~SigpipeIgnored() {
  if (changed_) sigaction(SIGPIPE, &previous_, nullptr);
}

}  // namespace korva
