#pragma once

namespace korva {

// Runs the program from start-up until the user quits; returns the exit status.
// The platform (console, clock, printer) must be set first.
int RunProgram();

// Every program-wide value back to its start-up state (job, helpContext, windows,
// key codes, function keys, screen).
void ResetProgramState();

void SetupFunctionKeys();

}  // namespace korva
