#pragma once
#include "job/program.h"

namespace korva {

// F6 TOOLS, Missing Reading: one named box of a dial filled in from the other three by
// top + bottom = left + right, and the pass marked as having a computed reading.
void MissingReadingWindow(Program& program);

}  // namespace korva
