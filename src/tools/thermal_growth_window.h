#pragma once
#include "dialogs/help_window.h"
#include "job/program.h"

namespace korva {

// F6 TOOLS, Thermal Growth: each machine's growth from cold to running, and the cold
// offsets of the moveable feet that it calls for, set into the growth and sag screen's
// foot offset fields on request.
void ThermalGrowthWindow(Program& program);
// Its help, as F1 shows it while it is open.
const HelpPage& ThermalGrowthHelp();

}  // namespace korva
