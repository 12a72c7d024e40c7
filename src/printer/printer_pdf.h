#pragma once
// FILE.pdf as the printer: each confirmed print becomes one more page of the PDF, drawn
// from the exact bytes the printer would have received, followed by its graph page when
// the print brought the job's graph. The prints of this run are kept and the whole file is
// written again after every print (through a temporary file and a rename), so that it is
// a whole, valid PDF after each one.
#include <cstdint>
#include <string>
#include <vector>

#include "printer/pdf_document.h"
#include "printer/whole_print_port.h"

namespace korva {

class PdfPrinterPort : public WholePrintPort {
 public:
  PdfPrinterPort(std::string path, PdfPaper paper);
  // Gives back what cairo and fontconfig keep for the fonts once they are no longer needed.
  ~PdfPrinterPort() override;
  PdfPrinterPort(const PdfPrinterPort&) = delete;
  PdfPrinterPort& operator=(const PdfPrinterPort&) = delete;

  // What the pages show without understanding it, for the end of the run.
  std::string EndOfRunNote() const override;
  std::string Name() const override { return path_; }

 protected:
  // Writes the file with the new page. A file that cannot be written (no such folder, no
  // permission) is an I/O error, a full disk out of paper; the page is then not kept. A
  // file rewritten keeps its mode.
  PrinterStatus Deliver(PdfPrint print) override;

 private:
  PrinterStatus WriteFile();

  std::string path_;
  PdfPaper paper_;
  std::vector<PdfPrint> prints_;
  std::vector<std::uint8_t> unknown_;  // bytes shown but not understood, over the run
  bool drewPages_ = false;
};

}  // namespace korva
