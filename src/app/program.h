#pragma once
#include <string>

namespace korva {

// Runs the program from start-up until the user quits; returns the exit status.
// The platform (console, clock, printer) must be set first.
int RunProgram();

// Start-up from the clearing of the screen to the main cycle; never returns. A restart
// (RestartTransfer), a fault or the program's end leave it by an exception.
[[noreturn]] void RestartPoint();

// Every program-wide value back to its start-up state (job, helpContext, windows,
// key codes, function keys, screen).
void ResetProgramState();

void SetupFunctionKeys();

// The name and title of the title line, set at every start-up.
extern std::string programName;
extern std::string programTitle;

}  // namespace korva
