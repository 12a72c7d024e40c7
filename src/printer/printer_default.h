#pragma once
// The destination when --printer names none: the printer device /dev/lp0 when it is
// there, otherwise the CUPS default destination when the system has one, otherwise
// /dev/lp0 all the same (its absence is then the print's fault). Chosen again at each
// print, so that a printer plugged in or set up while korva runs is the one used.
#include <functional>
#include <memory>
#include <string>

#include "printer/printer_port.h"

namespace korva {

class DefaultPrinterPort : public PrinterPort {
 public:
  // hasCupsDefault asks whether CUPS names a default destination (cups prints to it).
  DefaultPrinterPort(std::string devicePath, std::unique_ptr<PrinterPort> device, std::unique_ptr<PrinterPort> cups,
                     std::function<bool()> hasCupsDefault);

  PrinterStatus Open() override;
  PrinterStatus Send(std::uint8_t byte) override;
  PrinterStatus Report(const TextPage& page) override;
  PrinterStatus Graph(const AlignmentGraph& graph) override;
  PrinterStatus Pages(const std::vector<TextPage>& pages) override;
  PrinterStatus Close() override;
  void Abandon() override;
  std::string EndOfRunNote() const override;
  std::string Name() const override { return "(default)"; }
  // The device when it is there, else CUPS when it has a default, else none at all.
  DestinationKind Destination() override;

  // The destination of the print under way or the last one, null before the first.
  const PrinterPort* Chosen() const { return chosen_; }

 private:
  std::string devicePath_;
  std::unique_ptr<PrinterPort> device_;
  std::unique_ptr<PrinterPort> cups_;
  std::function<bool()> hasCupsDefault_;
  PrinterPort* chosen_ = nullptr;
  bool usedCups_ = false;
};

}  // namespace korva
