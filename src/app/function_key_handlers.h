#pragma once
// The handlers that the function-key table runs: the dialogs' own, and the two that are
// only wiring.
#include "dialogs/about_window.h"
#include "dialogs/help_window.h"
#include "dialogs/quit_window.h"
#include "job/changed.h"
#include "job/program.h"

namespace korva {

Changed ClearHandler(Program& program);       // F2
Changed CalculatorHandler(Program& program);  // F5

}  // namespace korva
