#pragma once
#include <functional>

#include "job/program.h"

namespace korva {

// Runs program from start-up until the user quits, on its terminal; returns the exit
// status. Every restart resets it (ResetProgram); what it runs on stays, and so does its
// job once it returns, for the caller's last save. atFirstTitle runs once, while the first
// title screen is shown and before its key is read: work that need not delay the first
// frame (it may connect the keeper).
int RunProgram(Program& program, const std::function<void(Program&)>& atFirstTitle = {});

// Start-up from the clearing of the screen to the main cycle; never returns. A fault or
// the program's end leave it by an exception.
[[noreturn]] void RestartPoint(Program& program, const std::function<void()>& atTitle = {});

void SetupFunctionKeys(Program& program);

}  // namespace korva
