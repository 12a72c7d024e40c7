/*
 * Draws the confirmation window, reads one reply and records it in the program state. A refusal
 * returns at once; a yes puts up the wait text and sends the set-up codes, so the caller must
 * already hold a PrinterJob.
 */
#include "report/print_window.h"

#include <string>

#include "input/line_input.h"
#include "job/program_state.h"
#include "report/print_page.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr WindowStyle kPrintWindow{MakeAttr(kWhite, kBlue), MakeAttr(kYellow, kGreen), kDoubleSideFrame};

}  // namespace

void PrintWindow() {
  OpenWindow(5, 1, 11, 40, kPrintWindow);
  WindowCaption(2, MakeAttr(kWhite, kBlue), "[ PRINT WINDOW ]");
  WindowText(2, 4, "Check that the printer is on and");
  WindowText(3, 4, "has been set to the top of the  ");
  WindowText(4, 4, "form.                           ");
  WindowText(6, 4, "Continue with printing (Y/N)    ");
  WindowText(8, 4, "Press 'Y' to begin printing.    ");

  WindowLocate(6, 34);
  const std::string reply = LineInput();
  // The whole reply is compared, so "yes" or an empty line counts as a refusal.
  if (reply != "Y" && reply != "y") {
    TheProgramState().printConfirmed = 0;
    return;
  }
  TheProgramState().printConfirmed = 1;
  ClearWindow();
  WindowCenterText(2, "PLEASE WAIT");
  WindowCenterText(4, "PRINTING...");
  FlushScreen();  // shown while the page goes out, which may take the printer a while
  // The first byte opens the port, so a printer fault can leave here with printConfirmed already
  // 1.
  SendPrinterSetup();
}

}  // namespace korva
