#pragma once
// A plain file as the printer: each confirmed print appends one more page of printer
// bytes, what the paper would hold. The page is gathered in memory and written at the
// file's end in one write when the print closes, so that a print abandoned (a fault, a
// transfer of control) or ended by a signal before that writes nothing, and a page cut
// short while it was written (a full disk, SIGKILL) is cut back off (see page_journal.h):
// the file holds whole pages only. A print that made the file and failed removes it. The
// file is locked (flock) for the length of a page, so that two programs printing to one
// file never mix their bytes; a lock not given within the deadline is a time-out.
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

  // A file that cannot be made or opened (no such folder, no permission) is an I/O error
  // at Open, a full disk out of paper at Close.
  PrinterStatus Open() override;
  PrinterStatus Send(std::uint8_t byte) override;
  PrinterStatus Close() override;
  void Abandon() override;
  std::string Name() const override { return path_; }
  DestinationKind Destination() override { return DestinationKind::File; }

 private:
  // Opens the file that is not there yet at Open, and takes its lock.
  PrinterStatus OpenNewFile(bool& made);
  // Writes the page at the end of the locked file.
  PrinterStatus WritePage(bool made);
  void Release();

  std::string path_;
  int timeoutMs_;
  bool open_ = false;
  int fd_ = -1;  // the locked file; -1 while the print's file is not there yet
  std::string page_;
};

}  // namespace korva
