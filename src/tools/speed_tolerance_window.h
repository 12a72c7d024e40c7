#pragma once
#include "dialogs/help_window.h"
#include "job/program.h"

namespace korva {

// Tolerances by speed: the running speed typed in RPM shows the suggested tolerances of
// its row; Enter sets the job's tolerances to the acceptable (or the excellent) figures,
// as if they had been typed in the allowable misalignment window.
void SpeedToleranceWindow(Program& program);
// Its help, as F1 shows it while it is open.
const HelpPage& SpeedToleranceHelp();

}  // namespace korva
