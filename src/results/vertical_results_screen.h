#pragma once
#include "job/alignment_values.h"

namespace korva {

// The side view with the shims to add or remove under the moveable feet, the vertical
// shaft-end offset and slope and the verdict; waits for a key. F7 prints, and stays
// armed for the horizontal screen that follows.
void VerticalResultsScreen(const AlignmentResults& results);

}  // namespace korva
