#pragma once
#include "job/program.h"

namespace korva {

// The input checks of the pass. Returns when every check passed; otherwise shows the
// Input Error window for the first failed check and continues the main cycle at the
// dimensions screen (throws DimensionsTransfer).
void ValidateJob(Program& program);

}  // namespace korva
