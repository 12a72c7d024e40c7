#include "report/print_window.h"

#include <string>

#include "input/key_wait.h"
#include "input/line_input.h"
#include "job/cp437.h"
#include "job/program.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr WindowStyle kPrintWindow{MakeAttr(kWhite, kBlue), MakeAttr(kYellow, kGreen), kDoubleSideFrame};
// Long enough to read a short path; the print is done and nothing waits on it.
constexpr int kPrintedToMs = 1500;
// The window's inner width.
constexpr std::size_t kLineWidth = 38;

void OpenPrintWindow() {
  OpenWindow(5, 1, 11, 40, kPrintWindow);
  WindowCaption(2, MakeAttr(kWhite, kBlue), "[ PRINT WINDOW ]");
}

}  // namespace

void PrintWindow(ProgramState& state, DestinationKind destination) {
  OpenPrintWindow();
  if (destination == DestinationKind::Forms) {
    WindowText(2, 4, "Check that the printer is on and");
    WindowText(3, 4, "has been set to the top of the  ");
    WindowText(4, 4, "form.                           ");
  } else if (destination == DestinationKind::Spooler) {
    WindowText(2, 4, "Check that the printer is on.   ");
  }
  WindowText(6, 4, "Continue with printing (Y/N)    ");
  WindowText(8, 4, "Press 'Y' to begin printing.    ");

  WindowLocate(6, 34);
  const std::string reply = LineInput();
  if (reply != "Y" && reply != "y") {
    state.printConfirmed = 0;
    return;
  }
  state.printConfirmed = 1;
  ClearWindow();
  WindowCenterText(2, "PLEASE WAIT");
  WindowCenterText(4, "PRINTING...");
  FlushScreen();  // shown while the page goes out, which may take the printer a while
}

void ShowPrintedTo(Console& console, const std::string& destination) {
  // The path as the screen's code page shows it; a long one keeps its end, the file's name.
  std::string shown = "to " + Cp437Text(destination);
  if (shown.size() > kLineWidth) shown = "to ..." + shown.substr(shown.size() - (kLineWidth - 6));
  ClearWindow();
  WindowCenterText(2, "PRINTED");
  WindowCenterText(8, shown);
  FlushScreen();
  console.Pause(kPrintedToMs);
}

void ShowNoPrinter() {
  OpenPrintWindow();
  WindowText(2, 4, "no printer is set up:");
  WindowText(3, 4, "use --printer DEST");
  WindowText(6, 4, "Press any key to continue.");
  (void)NextKey(WaitKind::NoBoundary);
}

}  // namespace korva
