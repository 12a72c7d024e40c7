#pragma once
// FILE.pdf as the printer: each confirmed print adds its pages to the PDF, its report page
// drawn from the lines a printer of bytes prints, followed by its graph page when the print
// brought the job's graph and its pages of text. A PDF that is there already keeps its pages, those of earlier
// runs included: the new ones are added after them as an incremental update (see
// pdf_append.h), so that a print costs the same however long the file is, and the file is
// a whole, valid PDF after each print. A new file is written whole and then renamed into
// place. The file is locked (flock) while a print is added, as a plain file is.
#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

#include "printer/pdf_append.h"
#include "printer/pdf_document.h"
#include "printer/printer_fd_write.h"
#include "printer/whole_print_port.h"

namespace korva {

class PdfPrinterPort : public WholePrintPort {
 public:
  PdfPrinterPort(std::string path, PdfPaper paper, int timeoutMs = kPrinterByteTimeoutMs);
  // Gives back what cairo and fontconfig keep for the fonts once they are no longer needed.
  ~PdfPrinterPort() override;
  PdfPrinterPort(const PdfPrinterPort&) = delete;
  PdfPrinterPort& operator=(const PdfPrinterPort&) = delete;

  // Why a file was not added to, for the end of the run.
  std::string EndOfRunNote() const override;
  std::string Name() const override { return path_; }

 protected:
  // Adds the print's pages to the file. A file that cannot be written (no such folder, no
  // permission) is an I/O error, a full disk out of paper, a lock not given in time a
  // time-out; a file that is not a PDF pages can be added to (not a PDF, damaged,
  // encrypted, not a regular file) is an I/O error and left as it was. On any failure the
  // file is as it was before the print.
  PrinterStatus Deliver(PdfPrint print) override;

 private:
  PrinterStatus AddToFile(const std::string& pages);
  PrinterStatus WriteNewFile(const std::string& pages);
  // The file is not one pages can be added to: an I/O error, and why for the note.
  PrinterStatus Refuse(const std::string& why);

  // The file as this port's last print left it, so that the next need not read it again
  // unless someone else has changed it since.
  struct KnownFile {
    PdfTail tail;
    dev_t device;
    ino_t inode;
    timespec modified;
  };

  std::string path_;
  PdfPaper paper_;
  int timeoutMs_;
  std::string refusal_;                // why the file was last not added to
  int refusals_ = 0;                   // prints not added to it
  std::optional<KnownFile> known_;
  bool drewPages_ = false;
};

}  // namespace korva
