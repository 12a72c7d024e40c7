#pragma once
#include <functional>

#include "input/program_context.h"
#include "printer/printer_port.h"

namespace korva {

// Runs the program from start-up until the user quits, F7 printing through printer;
// returns the exit status. The platform (console, clock) must be set first. atFirstTitle
// runs once, while the first title screen is shown and before its key is read: work that
// need not delay the first frame.
int RunProgram(PrinterPort& printer, const std::function<void()>& atFirstTitle = {});

// Start-up from the clearing of the screen to the main cycle; never returns. A fault or
// the program's end leave it by an exception. The handlers work on context.
[[noreturn]] void RestartPoint(const ProgramContext& context, const std::function<void()>& atTitle = {});

void SetupFunctionKeys(const ProgramContext& context);

}  // namespace korva
