#pragma once
// A destination that draws a print only once it is whole (a PDF file, a CUPS job): it
// gathers the report page, the graph and the pages of text of the print under way, and
// hands the whole print to Deliver when the print is closed. It draws pages from their
// lines and takes no printer bytes.
#include <cstdint>

#include "printer/pdf_document.h"
#include "printer/printer_port.h"

namespace korva {

class WholePrintPort : public PrinterPort {
 public:
  PrinterStatus Open() final;
  // An I/O error: there is no printer to take bytes.
  PrinterStatus Send(std::uint8_t byte) final;
  PrinterStatus Report(const TextPage& page) final;
  PrinterStatus Graph(const AlignmentGraph& graph) final;
  PrinterStatus Pages(const std::vector<TextPage>& pages) final;
  // Delivers the print gathered since Open; nothing when no print is open.
  PrinterStatus Close() final;

 protected:
  virtual PrinterStatus Deliver(PdfPrint print) = 0;

 private:
  bool open_ = false;
  PdfPrint print_;
};

}  // namespace korva
