#pragma once
#include "job/alignment_values.h"
#include "job/program.h"

namespace korva {

// The top view with arrows for the sideways moves of the moveable feet, the horizontal
// shaft-end offset and slope and the verdict; waits for a key. F7 prints while it waits
// and is disarmed, its label cleared, when the screen ends.
void HorizontalResultsScreen(Program& program, const AlignmentResults& results);

}  // namespace korva
