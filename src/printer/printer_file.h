#pragma once
// A plain file as the printer: each confirmed print appends one more page of printer
// bytes, what the paper would hold. A print that is abandoned (a fault, a transfer of
// control) is cut back off, so that the file holds whole pages only. The file is locked
// (flock) for the length of a page, so that two programs printing to one file never mix
// their bytes; a lock not given within the deadline is a time-out.
#include <sys/types.h>

#include <string>

#include "printer/printer_fd_write.h"
#include "printer/printer_port.h"

namespace korva {

class FilePrinterPort : public PrinterPort {
 public:
  explicit FilePrinterPort(std::string path, int timeoutMs = kPrinterByteTimeoutMs);
  ~FilePrinterPort() override;
  FilePrinterPort(const FilePrinterPort&) = delete;
  FilePrinterPort& operator=(const FilePrinterPort&) = delete;

  // A file that cannot be made or opened (no such folder, no permission) is an I/O error,
  // a full disk out of paper.
  PrinterStatus Open() override;
  PrinterStatus Send(std::uint8_t byte) override;
  PrinterStatus Close() override;
  void Abandon() override;
  std::string Name() const override { return path_; }

 private:
  std::string path_;
  int timeoutMs_;
  int fd_ = -1;
  off_t pageStart_ = -1;  // the file's size when the page under way began
};

}  // namespace korva
