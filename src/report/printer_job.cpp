#include "report/printer_job.h"

#include "job/fault.h"

namespace korva {

namespace {

[[noreturn]] void RaiseFault(PrinterStatus status) {
  switch (status) {
    case PrinterStatus::OutOfPaper: throw PrinterFault(kFaultOutOfPaper);
    case PrinterStatus::IOError: throw PrinterFault(kFaultDeviceIO);
    default: throw PrinterFault(kFaultDeviceTimeout);
  }
}

void Check(PrinterStatus status) {
  if (status != PrinterStatus::Ok) RaiseFault(status);
}

}  // namespace

PrinterJob::~PrinterJob() { Abandon(); }

void PrinterJob::Abandon() {
  if (!open_) return;
  open_ = false;
  port_.Abandon();
}

PrinterPort& PrinterJob::OpenPort() {
  if (open_) return port_;
  const PrinterStatus status = port_.Open();
  if (status != PrinterStatus::Ok) {
    (void)port_.Close();
    RaiseFault(status);
  }
  open_ = true;
  return port_;
}

void PrinterJob::Finish() {
  if (!open_) return;
  open_ = false;
  Check(port_.Close());
}

void PrinterJob::Report(const TextPage& page) { Check(OpenPort().Report(page)); }

void PrinterJob::Graph(const AlignmentGraph& graph) { Check(OpenPort().Graph(graph)); }

void PrinterJob::Pages(const std::vector<TextPage>& pages) { Check(OpenPort().Pages(pages)); }

}  // namespace korva
