#include "printer/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "printer/printer_fd_write.h"

namespace korva {

FilePrinterPort::FilePrinterPort(std::string path, int timeoutMs) : path_(std::move(path)), timeoutMs_(timeoutMs) {}

FilePrinterPort::~FilePrinterPort() { (void)Close(); }

PrinterStatus FilePrinterPort::Open() {
  (void)Close();
  fd_ = OpenPrinterFile(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) return StatusOfWriteError(errno);
  // Another print to the same file holds it until its page is out.
  if (LockPrinterFile(fd_, timeoutMs_) != PrinterStatus::Ok) {
    (void)ClosePrinterFile(fd_);
    return PrinterStatus::TimeOut;
  }
  // With the lock held no one else writes: the page starts at the end as it is now.
  pageStart_ = lseek(fd_, 0, SEEK_END);
  return PrinterStatus::Ok;
}

PrinterStatus FilePrinterPort::Send(std::uint8_t byte) {
  if (fd_ < 0) return PrinterStatus::IOError;
  return WriteByteWithin(fd_, byte, timeoutMs_, false);
}

PrinterStatus FilePrinterPort::Close() { return ClosePrinterFile(fd_); }

// Cut back to where the page began, so that the file holds whole pages only. A file that
// cannot be cut (a character device would not get here) keeps the part page.
void FilePrinterPort::Abandon() {
  if (fd_ >= 0 && pageStart_ >= 0) (void)ftruncate(fd_, pageStart_);
  (void)Close();
}

}  // namespace korva
