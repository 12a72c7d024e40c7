#pragma once

namespace korva {

// Runs the program from start-up until the user quits; returns the exit status.
// The platform (console, clock, printer) must be set first.
int RunProgram();

// Start-up from the clearing of the screen to the main cycle; never returns. A fault or
// the program's end leave it by an exception.
[[noreturn]] void RestartPoint();

void SetupFunctionKeys();

}  // namespace korva
