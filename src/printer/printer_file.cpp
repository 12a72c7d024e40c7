#include "printer/printer_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "printer/printer_fd_write.h"

namespace korva {

namespace {

// How often a locked file is tried again: the wait sleeps between tries.
constexpr int kLockRetryMs = 50;

}  // namespace

FilePrinterPort::FilePrinterPort(std::string path, int timeoutMs) : path_(std::move(path)), timeoutMs_(timeoutMs) {}

FilePrinterPort::~FilePrinterPort() { (void)Close(); }

PrinterStatus FilePrinterPort::Open() {
  (void)Close();
  fd_ = OpenPrinterFile(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) return StatusOfWriteError(errno);
  // Another print to the same file holds it until its page is out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
  while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const int left = MillisecondsLeft(deadline);
    if (error != EWOULDBLOCK && error != EINTR) break;  // a file system without locks: go on
    if (left == 0) {
      (void)ClosePrinterFile(fd_);
      return PrinterStatus::TimeOut;
    }
    (void)poll(nullptr, 0, std::min(left, kLockRetryMs));
  }
  return PrinterStatus::Ok;
}

PrinterStatus FilePrinterPort::Send(std::uint8_t byte) {
  if (fd_ < 0) return PrinterStatus::IOError;
  return WriteByteWithin(fd_, byte, timeoutMs_, false);
}

PrinterStatus FilePrinterPort::Close() { return ClosePrinterFile(fd_); }

}  // namespace korva
