#include "printer/whole_print_port.h"

#include <utility>

#include "printer/escp_page.h"

namespace korva {

PrinterStatus WholePrintPort::Open() {
  open_ = true;
  // Discards, undelivered, whatever an unclosed earlier print had gathered.
  print_ = PdfPrint{};
  return PrinterStatus::Ok;
}

PrinterStatus WholePrintPort::Send(std::uint8_t byte) {
  (void)byte;
  return PrinterStatus::IOError;
}

PrinterStatus WholePrintPort::Report(const TextPage& page) {
  if (!open_) return PrinterStatus::IOError;
  // From the top of form, as the pages of text are: its lines where a printer of bytes
  // prints them, below those its set-up takes, so that the drawn page is the paper's.
  TextPage onForm(kEscpSetUpLines);
  onForm.insert(onForm.end(), page.begin(), page.end());
  print_.report = std::move(onForm);
  return PrinterStatus::Ok;
}

PrinterStatus WholePrintPort::Graph(const AlignmentGraph& graph) {
  if (!open_) return PrinterStatus::IOError;
  // A second graph replaces the first, whereas Pages appends.
  print_.graph = graph;
  return PrinterStatus::Ok;
}

PrinterStatus WholePrintPort::Pages(const std::vector<TextPage>& pages) {
  if (!open_) return PrinterStatus::IOError;
  print_.pages.insert(print_.pages.end(), pages.begin(), pages.end());
  return PrinterStatus::Ok;
}

PrinterStatus WholePrintPort::Close() {
  if (!open_) return PrinterStatus::Ok;
  // Cleared before Deliver, so another Close, even after a failed delivery, returns Ok and
  // delivers nothing twice.
  open_ = false;
  PdfPrint whole = std::move(print_);
  print_ = PdfPrint{};
  return Deliver(std::move(whole));
}

}  // namespace korva
