#pragma once
// The report tests' printer: records every byte it accepts, one page per print (Open to
// Close), each graph and page of text it is handed, and can refuse byte N of the run, the opening, the
// graph or the closing with any fault.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "printer/printer_port.h"

namespace korva::test {

class FakePrinter : public PrinterPort {
 public:
  PrinterStatus Open() override {
    ++opens;
    if (openStatus != PrinterStatus::Ok) return openStatus;
    isOpen = true;
    pages.emplace_back();
    return PrinterStatus::Ok;
  }
  PrinterStatus Send(std::uint8_t byte) override {
    if (!isOpen) return PrinterStatus::IOError;
    if (onSend) onSend(sent);
    if (failAt && sent == *failAt) return failWith;
    ++sent;
    pages.back() += static_cast<char>(byte);
    return PrinterStatus::Ok;
  }
  PrinterStatus Graph(const AlignmentGraph& graph) override {
    if (!isOpen) return PrinterStatus::IOError;
    if (graphStatus != PrinterStatus::Ok) return graphStatus;
    graphs.push_back(graph);
    return PrinterStatus::Ok;
  }
  PrinterStatus Pages(const std::vector<TextPage>& more) override {
    if (!isOpen) return PrinterStatus::IOError;
    textPages.insert(textPages.end(), more.begin(), more.end());
    return PrinterStatus::Ok;
  }
  PrinterStatus Close() override {
    ++closes;
    const bool wasOpen = isOpen;
    isOpen = false;
    return wasOpen ? closeStatus : PrinterStatus::Ok;
  }

  std::string Name() const override { return "test printer"; }
  DestinationKind Destination() override { return destination; }
  DestinationKind destination = DestinationKind::Forms;

  // Accepts this many bytes of the run, then refuses every further one with failWith.
  void FailAfter(std::size_t accepted, PrinterStatus status) {
    failAt = accepted;
    failWith = status;
  }

  std::vector<std::string> pages;  // the bytes accepted by each print
  std::vector<AlignmentGraph> graphs;
  std::vector<TextPage> textPages;  // the pages of text handed to the prints
  std::size_t sent = 0;            // bytes accepted over the run
  int opens = 0;
  int closes = 0;
  bool isOpen = false;
  std::optional<std::size_t> failAt;
  PrinterStatus failWith = PrinterStatus::Ok;
  PrinterStatus openStatus = PrinterStatus::Ok;
  PrinterStatus graphStatus = PrinterStatus::Ok;
  PrinterStatus closeStatus = PrinterStatus::Ok;
  std::function<void(std::size_t)> onSend;  // before each byte, with the count so far
};

}  // namespace korva::test
