/*
 * Buffers a print in memory from Open to Close, so Deliver's status reaches the caller only
 * through Close.
 */
#include "printer/whole_print_port.h"

#include <utility>

namespace korva {

PrinterStatus WholePrintPort::Open() {
  open_ = true;
  // Discards, undelivered, whatever an unclosed earlier print had gathered.
  print_ = PdfPrint{};
  return PrinterStatus::Ok;
}

PrinterStatus WholePrintPort::Send(std::uint8_t byte) {
  if (!open_) return PrinterStatus::IOError;
  print_.bytes.push_back(byte);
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
