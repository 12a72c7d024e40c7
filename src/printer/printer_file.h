#pragma once
// A plain file as the printer: each confirmed print appends one more page of printer
// bytes, what the paper would hold (a print stopped by a fault leaves its part page).
#include <string>

#include "printer/printer_port.h"

namespace korva {

class FilePrinterPort : public PrinterPort {
 public:
  explicit FilePrinterPort(std::string path);
  ~FilePrinterPort() override;
  FilePrinterPort(const FilePrinterPort&) = delete;
  FilePrinterPort& operator=(const FilePrinterPort&) = delete;

  // A file that cannot be made or opened (no such folder, no permission) is an I/O error,
  // a full disk out of paper.
  PrinterStatus Open() override;
  PrinterStatus Send(std::uint8_t byte) override;
  PrinterStatus Close() override;

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace korva
