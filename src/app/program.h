#pragma once
#include <functional>

namespace korva {

// Runs the program from start-up until the user quits; returns the exit status.
// The platform (console, clock, printer) must be set first. atFirstTitle runs once,
// while the first title screen is shown and before its key is read: work that need not
// delay the first frame.
int RunProgram(const std::function<void()>& atFirstTitle = {});

// Start-up from the clearing of the screen to the main cycle; never returns. A fault or
// the program's end leave it by an exception.
[[noreturn]] void RestartPoint(const std::function<void()>& atTitle = {});

void SetupFunctionKeys();

}  // namespace korva
