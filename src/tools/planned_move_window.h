#pragma once
#include "dialogs/help_window.h"
#include "job/program.h"

namespace korva {

// The planned move window over the result screen in use: the moves the user will make at
// the moveable front and rear feet, prefilled with the result screens' answer, and what
// would remain of both planes: the moves, the shaft-end offset and slope and the verdict.
// Esc closes it; the plan is kept in the job when it differs from the answer.
void PlannedMoveWindow(Program& program);
// Its help, as F1 shows it while it is open.
const HelpPage& PlannedMoveHelp();

}  // namespace korva
