#include "validate/input_error_window.h"

#include <cstddef>

#include "input/key_wait.h"
#include "job/fault.h"
#include "job/program.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

void ShowInputError(Program& program) {
  FlushScreen();
  Console& console = program.console;
  // Both before the window: a client of tmux that falls behind a window's drawing has its
  // output, a bell in it, dropped and the screen redrawn.
  console.AlertBell();
  console.AlertBell();

  {
    // A handler run inside the key wait may leave by a transfer: the window goes with it.
    const WindowScope scope;
    OpenWindow(8, 15, 10, 50, kAlertWindow);
    WindowCaption(2, MakeAttr(kLightGrey, kRed), " Input Error ");
    WindowCaption(5, MakeAttr(kWhite, kRed), " Press Any Key to Continue ");
    WindowCenterText(2, "There is a problem with your input.");
    WindowCenterText(3, "Please examine your input and edit as required.");
    const std::array<std::string, 4>& inputErrorLines = program.state.inputErrorLines;
    for (std::size_t i = 0; i < inputErrorLines.size(); ++i) {
      WindowCenterText(5 + static_cast<int>(i), inputErrorLines[i]);
    }
    WaitKey();
    CloseWindow();
  }
  throw DimensionsTransfer{};
}

}  // namespace korva
