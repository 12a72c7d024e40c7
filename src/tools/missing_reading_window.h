#pragma once
#include "dialogs/help_window.h"
#include "job/program.h"

namespace korva {

// F6 TOOLS, Missing Reading: one named box of a dial filled in from the other three by
// top + bottom = left + right, and the pass marked as having a computed reading.
void MissingReadingWindow(Program& program);
// Its help, as F1 shows it while it is open.
const HelpPage& MissingReadingHelp();

}  // namespace korva
