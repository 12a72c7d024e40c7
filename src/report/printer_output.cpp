/*
 * Counts columns and passes each byte to the port of the current PrinterJob, turning a refused
 * status into a PrinterFault. Jobs chain through one shared pointer: the constructor installs the
 * new job and the destructor restores the one before, so they must end in reverse order. The port
 * is opened only when the first output asks for it.
 */
#include "report/printer_output.h"

#include <algorithm>
#include <cstdint>

#include "job/fault.h"
#include "job/program_state.h"

namespace korva {

namespace {

// The column count lives across prints, and a restart sets it back to 0.
struct PrinterOutputState {
  int column = 0;
};

PrinterOutputState& State() { return ProgramPart<PrinterOutputState>(); }

// The print under way: set and cleared by the PrinterJob that lives for it.
PrinterJob*& CurrentJob() {
  static PrinterJob* job = nullptr;
  return job;
}

[[noreturn]] void RaiseFault(PrinterStatus status) {
  switch (status) {
    case PrinterStatus::OutOfPaper: throw PrinterFault(kFaultOutOfPaper);
    case PrinterStatus::IOError: throw PrinterFault(kFaultDeviceIO);
    default: throw PrinterFault(kFaultDeviceTimeout);
  }
}

// No print under way is a printer that never answers.
PrinterPort& JobPort() {
  PrinterJob* job = CurrentJob();
  if (job == nullptr) RaiseFault(PrinterStatus::TimeOut);
  return job->OpenPort();
}

void SendByte(std::uint8_t byte) {
  const PrinterStatus status = JobPort().Send(byte);
  if (status != PrinterStatus::Ok) RaiseFault(status);
}

}  // namespace

PrinterJob::PrinterJob(PrinterPort& port) : outer_(CurrentJob()), port_(port) { CurrentJob() = this; }

PrinterJob::~PrinterJob() {
  // Does nothing after Finish, which has already cleared open_.
  Abandon();
  CurrentJob() = outer_;
}

void PrinterJob::Abandon() {
  if (!open_) return;
  open_ = false;
  port_.Abandon();
}

PrinterPort& PrinterJob::OpenPort() {
  if (open_) return port_;
  const PrinterStatus status = port_.Open();
  // open_ stays false after a failed opening, so the next output tries again.
  if (status != PrinterStatus::Ok) {
    (void)port_.Close();
    RaiseFault(status);
  }
  open_ = true;
  return port_;
}

void PrinterJob::Finish() {
  if (!open_) return;
  // Cleared before the close, so that a fault raised below does not make the destructor abandon a
  // port already closed.
  open_ = false;
  const PrinterStatus status = port_.Close();
  if (status != PrinterStatus::Ok) RaiseFault(status);
}

void PrinterEndLine() {
  SendByte(13);
  SendByte(10);
  State().column = 0;
}

void PrinterWrite(const std::string& text) {
  PrinterOutputState& state = State();
  const int length = static_cast<int>(text.size());
  // With 70 columns used, a text of 15 moves to the next line; with 65 used it ends at exactly 80
  // and the loop ends the line. A text longer than 80 is split at the edge.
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
  // The count is of columns used: a tab to 10 needs 9 used, and sends nothing when the line
  // already stands there.
  if (State().column > target) PrinterEndLine();
  while (State().column < target) PrinterWrite(" ");
}

void PrinterGraph(const AlignmentGraph& graph) {
  const PrinterStatus status = JobPort().Graph(graph);
  if (status != PrinterStatus::Ok) RaiseFault(status);
}

void PrinterPages(const std::vector<TextPage>& pages) {
  const PrinterStatus status = JobPort().Pages(pages);
  if (status != PrinterStatus::Ok) RaiseFault(status);
}

}  // namespace korva
