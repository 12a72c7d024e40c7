#include <string>

#include "dialogs/quit_window.h"
#include "dialogs/save_error_window.h"
#include "input/line_input.h"
#include "job/fault.h"
#include "job/job_keeper.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

// Red on light grey in a yellow frame, a blue shadow on the left; it grows open.
constexpr WindowStyle kQuitWindow{MakeAttr(kRed, kLightGrey), MakeAttr(kYellow, kRed), kSingleFrame,
                                  MakeAttr(kBlue, kBlack), kShadowLeft, true};

}  // namespace

// Only "Y" or "y" ends the program. Any other answer goes back to the interrupted screen
// with the job kept: a mistyped answer must not throw away what was entered. While the
// job cannot be saved, a window says so first, and quitting anyway ends with status 1.
Changed QuitHandler(Program& program) {
  const std::optional<SaveTrouble> trouble = NoteQuitAsked(program);
  if (trouble) ShowUnsavedQuitWindow(trouble->file, trouble->since, trouble->why);
  WindowScope scope;
  OpenWindow(8, 25, 5, 30, kQuitWindow);
  WindowCenterText(2, "EXIT NOW (Y/N)");
  WindowLocate(2, 22);
  const std::string answer = LineInput();
  CloseWindow();
  if (answer == "Y" || answer == "y") throw ProgramExit{trouble ? 1 : 0};
  return Changed::nothing;
}

}  // namespace korva
