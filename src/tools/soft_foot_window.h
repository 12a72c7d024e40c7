#pragma once
#include "dialogs/help_window.h"
#include "job/program.h"

namespace korva {

// The soft-foot check: the dial reading at each foot of the moveable machine as its bolt
// is loosened, the verdict per foot and the worst foot. The readings are the job's.
void SoftFootWindow(Program& program);
// Its help, as F1 shows it while it is open.
const HelpPage& SoftFootHelp();

}  // namespace korva
