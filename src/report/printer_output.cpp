#include "report/printer_output.h"

#include <algorithm>
#include <cstdint>

#include "job/fault.h"
#include "job/program_state.h"
#include "printer/printer_port.h"

namespace korva {

namespace {

// The column count lives across prints. A print under way is always ended by
// FinishPrinterJob or AbandonPrinterJob (PrintReport's guard), so a reset finds no
// port open.
struct PrinterOutputState {
  int column = 0;
  PrinterPort* openPort = nullptr;  // the port a print under way has opened
};

PrinterOutputState& State() { return ProgramPart<PrinterOutputState>(); }

[[noreturn]] void RaiseFault(PrinterStatus status) {
  switch (status) {
    case PrinterStatus::OutOfPaper: throw PrinterFault(kFaultOutOfPaper);
    case PrinterStatus::IOError: throw PrinterFault(kFaultDeviceIO);
    default: throw PrinterFault(kFaultDeviceTimeout);
  }
}

// No printer at all is one that never answers.
PrinterPort& OpenPort() {
  PrinterOutputState& state = State();
  if (state.openPort != nullptr) return *state.openPort;
  PrinterPort* port = ThePrinter();
  if (port == nullptr) RaiseFault(PrinterStatus::TimeOut);
  const PrinterStatus status = port->Open();
  if (status != PrinterStatus::Ok) {
    (void)port->Close();
    RaiseFault(status);
  }
  state.openPort = port;
  return *port;
}

void SendByte(std::uint8_t byte) {
  const PrinterStatus status = OpenPort().Send(byte);
  if (status != PrinterStatus::Ok) RaiseFault(status);
}

}  // namespace

void PrinterEndLine() {
  SendByte(13);
  SendByte(10);
  State().column = 0;
}

void PrinterWrite(const std::string& text) {
  PrinterOutputState& state = State();
  const int length = static_cast<int>(text.size());
  if (length <= kPrinterLineWidth && state.column + length > kPrinterLineWidth) PrinterEndLine();
  for (char ch : text) {
    const auto byte = static_cast<std::uint8_t>(ch);
    SendByte(byte);
    if (byte >= 32) ++state.column;
    if (state.column >= kPrinterLineWidth) PrinterEndLine();
  }
}

void PrinterTab(int column) {
  // Past column 80 the line would end itself before the count got there.
  const int target = std::clamp(column, 1, kPrinterLineWidth) - 1;
  if (State().column > target) PrinterEndLine();
  while (State().column < target) PrinterWrite(" ");
}

void PrinterGraph(const AlignmentGraph& graph) {
  const PrinterStatus status = OpenPort().Graph(graph);
  if (status != PrinterStatus::Ok) RaiseFault(status);
}

void FinishPrinterJob() {
  PrinterOutputState& state = State();
  PrinterPort* port = state.openPort;
  state.openPort = nullptr;
  if (port == nullptr) return;
  const PrinterStatus status = port->Close();
  if (status != PrinterStatus::Ok) RaiseFault(status);
}

void AbandonPrinterJob() {
  PrinterOutputState& state = State();
  PrinterPort* port = state.openPort;
  state.openPort = nullptr;
  if (port != nullptr) (void)port->Close();
}

}  // namespace korva
