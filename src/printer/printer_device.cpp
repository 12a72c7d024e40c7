/*
 * Holds the device open from Open to Close and hands each byte to the timed write, with SIGPIPE
 * ignored for that span.
 */
#include "printer/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace korva {

DevicePrinterPort::DevicePrinterPort(std::string path, int byteTimeoutMs)
    : path_(std::move(path)), byteTimeoutMs_(byteTimeoutMs) {}

DevicePrinterPort::~DevicePrinterPort() { (void)Close(); }

PrinterStatus DevicePrinterPort::StatusOfOpenError(int error) {
  switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case EBUSY:
      return PrinterStatus::TimeOut;
    default:
      return StatusOfWriteError(error);
  }
}

PrinterStatus DevicePrinterPort::Open() {
  (void)Close();
  // With O_NONBLOCK, a FIFO that has no reader fails at once with ENXIO, hence a time-out, instead
  // of blocking here.
  fd_ = OpenPrinterFile(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) return StatusOfOpenError(errno);
  int status = 0;
  // A FIFO does not answer this request, so its writes skip the paper check.
  hasPaperState_ = ioctl(fd_, LPGETSTATUS, &status) == 0;
  sigpipe_.emplace();
  return PrinterStatus::Ok;
}

PrinterStatus DevicePrinterPort::Send(std::uint8_t byte) {
  if (fd_ < 0) return PrinterStatus::IOError;
  return WriteByteWithin(fd_, byte, byteTimeoutMs_, hasPaperState_);
}

PrinterStatus DevicePrinterPort::Close() {
  if (fd_ < 0) return PrinterStatus::Ok;
  // Sets fd_ to -1 even on failure, so a second Close does nothing.
  const PrinterStatus status = ClosePrinterFile(fd_);
  sigpipe_.reset();
  return status;
}

}  // namespace korva
