#pragma once
#include "dialogs/help_window.h"
#include "job/program.h"

namespace korva {

// The foot lock window over the result screen in use: the stationary machine's
// dimensions, per plane the two foot pairs that cannot move, and the moves of the other
// two, either machine's, in the result screens' terms. Esc closes it; the lock is kept in
// the job when both planes give a line and one of them is not the usual lock.
void FootLockWindow(Program& program);
// Its help, as F1 shows it while it is open.
const HelpPage& FootLockHelp();

}  // namespace korva
