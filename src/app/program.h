#pragma once
#include <functional>

#include "job/program.h"

namespace korva {

// Runs program from start-up until the user quits, on its terminal; returns the exit
// status. Every restart resets it (ResetProgram); what it runs on stays, and so does its
// job once it returns, for the caller's last save. The first title screen runs the start
// work once: what need not delay the first frame, and what the first screen
// does not need at all, which waits for its key (either may connect the keeper).
struct FirstTitleWork {
  std::function<void(Program&)> whileShown;
  std::function<void(Program&)> afterKey;
};
int RunProgram(Program& program, const FirstTitleWork& atFirstTitle = {});

// Start-up from the clearing of the screen to the main cycle; never returns. A fault or
// the program's end leave it by an exception. The title screen runs whileShown before its
// key is read and afterKey once it is.
[[noreturn]] void RestartPoint(Program& program, const std::function<void()>& whileShown = {},
                               const std::function<void()>& afterKey = {});

void SetupFunctionKeys(Program& program);

}  // namespace korva
