#include <string>

#include "dialogs/quit_window.h"
#include "input/line_input.h"
#include "job/fault.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

// Only "Y" or "y" ends the program. Any other answer goes back to the interrupted screen
// with the job kept: a mistyped answer must not throw away what was entered.
void QuitHandler() {
  WindowScope scope;
  OpenWindow(8, 25, 5, 30, MakeAttr(4, 7), MakeAttr(14, 4), 1, 1, 1, 1);
  WindowCenterText(2, "EXIT NOW (Y/N)");
  WindowLocate(2, 22);
  const std::string answer = LineInput();
  CloseWindow();
  if (answer == "Y" || answer == "y") throw ProgramExit{0};
}

}  // namespace korva
