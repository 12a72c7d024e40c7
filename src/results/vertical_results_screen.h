#pragma once
#include "job/alignment_values.h"
#include "job/program.h"

namespace korva {

// The side view with the shims to add or remove under the moveable feet, the vertical
// shaft-end offset and slope and the verdict; waits for a key. F7 prints, and stays
// armed for the horizontal screen that follows.
void VerticalResultsScreen(Program& program, const AlignmentResults& results);

}  // namespace korva
