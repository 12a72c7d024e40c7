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

void SendReportPage() {
  PrintReportHeader();
  PrintTopRule();
  PrintReportBody();
  PrintBottomRule();
  PrinterTab(10);
  PrinterWrite(kReportNotice);
  PrinterEndLine();
  PrinterWrite("\x0C");  // form feed
  PrinterEndLine();
  PrinterGraph(ReportGraph());  // a page of its own where the destination draws it
}

void PrintJobReport(PrinterPort& printer) {
  PrinterJob job(printer);
  SendPrinterSetup();
  SendReportPage();
  job.Finish();
}

}  // namespace korva
