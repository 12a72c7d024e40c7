#pragma once
#include "job/program.h"

namespace korva {

// The measured bracket sag and the desired offsets of the moveable feet, kept as typed
// and converted to numbers when the screen is left with Esc.
void GrowthAndSagScreen(Program& program);

}  // namespace korva
