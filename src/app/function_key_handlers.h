#pragma once
// The handlers that the function-key table runs: the dialogs' own, and the two that are
// only wiring.
#include "dialogs/about_window.h"
#include "dialogs/help_window.h"
#include "dialogs/quit_window.h"
#include "input/program_context.h"

namespace korva {

void ClearHandler(const ProgramContext& context);       // F2
void CalculatorHandler(const ProgramContext& context);  // F5

}  // namespace korva
