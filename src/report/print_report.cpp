#include "report/print_report.h"

#include "dialogs/error_window.h"
#include "input/key_wait.h"
#include "job/fault.h"
#include "job/job_keeper.h"
#include "job/program.h"
#include "job/shown_pass.h"
#include "report/print_page.h"
#include "report/print_window.h"
#include "report/printer_job.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

void PrintReport(Program& program) {
  PrinterPort& printer = program.printer;
  const bool cursorVisible = Screen().cursorVisible;
  const WindowScope scope;
  const DestinationKind destination = printer.Destination();
  if (destination == DestinationKind::NotSetUp) {
    // Nothing to print to: no print is tried, so none is noted.
    ShowNoPrinter();
    CloseWindow();
    ShowCursor(cursorVisible);
    return;
  }
  PrinterJob print(printer);  // left by anything but its end, the print is abandoned
  try {
    PrintWindow(program.state, destination);
    if (program.state.printConfirmed == 1) {
      SendPages(print, PagesOfJob(JobInView(program.state), KeptHistoryPages(program)));
      print.Finish();
      NotePrintEnded(program, 0);
      if (destination == DestinationKind::File) ShowPrintedTo(program.console, printer.Name());
    }
  } catch (const PrinterFault& fault) {
    print.Abandon();
    // A key typed while "PRINTING..." showed must not close the error window unread.
    DiscardTypeAhead();
    NotePrintEnded(program, fault.number());
    ShowErrorWindow(fault.number(), fault.line());
  }
  CloseWindow();
  ShowCursor(cursorVisible);
}

}  // namespace korva
