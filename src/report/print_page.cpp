#include "report/print_page.h"

#include "report/printer_output.h"
#include "report/report_graph.h"
#include "report/report_page.h"

namespace korva {

void SendPrinterSetup() {
  PrinterWrite("\x1B");
  PrinterWrite("@");
  PrinterEndLine();
  PrinterWrite("\x1B");
  PrinterWrite("t");
  PrinterWrite("\x01");
  PrinterEndLine();
}

void SendReportPage(const AlignmentJob& job, const std::vector<TextPage>& history) {
  PrintReportHeader(job);
  PrintTopRule();
  PrintReportBody(job);
  PrintBottomRule();
  PrinterTab(10);
  PrinterWrite(kReportNotice);
  PrinterEndLine();
  PrinterWrite("\x0C");  // form feed
  PrinterEndLine();
  PrinterGraph(ReportGraph(job));  // a page of its own where the destination draws it
  if (!history.empty()) PrinterPages(history);
}

void PrintJobReport(PrinterPort& printer, const AlignmentJob& job, const std::vector<TextPage>& history) {
  PrinterJob print(printer);
  SendPrinterSetup();
  SendReportPage(job, history);
  print.Finish();
}

}  // namespace korva
