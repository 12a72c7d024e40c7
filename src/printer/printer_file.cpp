#include "printer/printer_file.h"

#include <fcntl.h>

#include <cerrno>

#include "printer/printer_fd_write.h"

namespace korva {

FilePrinterPort::FilePrinterPort(std::string path) : path_(std::move(path)) {}

FilePrinterPort::~FilePrinterPort() { (void)Close(); }

PrinterStatus FilePrinterPort::Open() {
  (void)Close();
  fd_ = OpenPrinterFile(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) return StatusOfWriteError(errno);
  return PrinterStatus::Ok;
}

PrinterStatus FilePrinterPort::Send(std::uint8_t byte) {
  if (fd_ < 0) return PrinterStatus::IOError;
  return WriteByteWithin(fd_, byte, kPrinterByteTimeoutMs, false);
}

PrinterStatus FilePrinterPort::Close() { return ClosePrinterFile(fd_); }

}  // namespace korva
