#pragma once
#include "job/program.h"

namespace korva {

// F6 TOOLS, Thermal Growth: each machine's growth from cold to running, and the cold
// offsets of the moveable feet that it calls for, set into the growth and sag screen's
// foot offset fields on request.
void ThermalGrowthWindow(Program& program);

}  // namespace korva
