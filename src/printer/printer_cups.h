#pragma once
// A CUPS destination as the printer: each print is rendered as a PDF (its report page and
// its graph page) and submitted through libcups as one job titled "KORVA alignment
// report", to the named destination or to the default one (PRINTER, LPDEST and lpoptions
// decide it, as they do for lp). A destination that does not exist, a scheduler that is
// not there and one that has not finished within the printer deadline are a time-out
// (error 24, not reachable); a stopped printer and a job that the scheduler refuses an I/O
// error (57). Built into the PDF and CUPS printer module only, which keeps libcups and the twenty
// libraries it brings out of korva itself.
#include <cstdint>
#include <string>

#include "printer/pdf_document.h"
#include "printer/printer_fd_write.h"
#include "printer/whole_print_port.h"

namespace korva {

class CupsPrinterPort : public WholePrintPort {
 public:
  // destination: "NAME" or "NAME/INSTANCE", empty for the default destination. server:
  // the scheduler to ask instead of the one libcups finds (CUPS_SERVER, client.conf).
  CupsPrinterPort(std::string destination, PdfPaper paper, int timeoutMs = kPrinterByteTimeoutMs,
                  std::string server = "");
  ~CupsPrinterPort() override;
  CupsPrinterPort(const CupsPrinterPort&) = delete;
  CupsPrinterPort& operator=(const CupsPrinterPort&) = delete;

  // How many prints failed and why the last one did, in the scheduler's words.
  std::string EndOfRunNote() const override;
  std::string Name() const override { return destination_.empty() ? "cups" : "cups:" + destination_; }

 protected:
  // Renders the print and submits it.
  PrinterStatus Deliver(PdfPrint print) override;

 private:
  std::string destination_;
  PdfPaper paper_;
  int timeoutMs_;
  std::string server_;
  bool drewPages_ = false;
  int failures_ = 0;
  std::string lastFailure_;
};

// Whether the scheduler names a default destination, asked within timeoutMs.
bool CupsHasDefaultDestination(int timeoutMs = kPrinterByteTimeoutMs, const std::string& server = "");

}  // namespace korva
