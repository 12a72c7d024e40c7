#include "report/print_report.h"

#include "dialogs/error_window.h"
#include "input/key_wait.h"
#include "job/fault.h"
#include "job/job_keeper.h"
#include "job/program_state.h"
#include "report/print_window.h"
#include "report/printer_output.h"
#include "report/report_graph.h"
#include "report/report_page.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

// Closes a port left open when the print is left by anything but its own end.
struct PrinterJobGuard {
  PrinterJobGuard() = default;
  PrinterJobGuard(const PrinterJobGuard&) = delete;
  PrinterJobGuard& operator=(const PrinterJobGuard&) = delete;
  ~PrinterJobGuard() { AbandonPrinterJob(); }
};

void PrintPage() {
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

}  // namespace

void PrintReport() {
  const bool cursorVisible = Screen().cursorVisible;
  const WindowScope scope;
  const PrinterJobGuard job;
  try {
    PrintWindow();
    if (TheProgramState().printConfirmed == 1) {
      PrintPage();
      FinishPrinterJob();
      NotePrintEnded(0);
    }
  } catch (const PrinterFault& fault) {
    AbandonPrinterJob();
    // A key typed while "PRINTING..." showed must not close the error window unread.
    DiscardTypeAhead();
    NotePrintEnded(fault.number());
    ShowErrorWindow(fault.number(), fault.line());
  }
  CloseWindow();
  ShowCursor(cursorVisible);
}

}  // namespace korva
