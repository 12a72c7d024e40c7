#pragma once
// A printer that is not there: it never answers, so a print to it is a time-out on its
// first byte. What a function-key handler prints to before the program has named one.
#include "printer/printer_port.h"

namespace korva {

class UnconnectedPrinterPort : public PrinterPort {
 public:
  PrinterStatus Open() override { return PrinterStatus::TimeOut; }
  PrinterStatus Send(std::uint8_t) override { return PrinterStatus::TimeOut; }
  PrinterStatus Close() override { return PrinterStatus::Ok; }
  std::string Name() const override { return "(none)"; }
};

}  // namespace korva
