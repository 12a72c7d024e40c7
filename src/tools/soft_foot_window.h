#pragma once
#include "job/program.h"

namespace korva {

// The soft-foot check: the dial reading at each foot of the moveable machine as its bolt
// is loosened, the verdict per foot and the worst foot. The readings are the job's.
void SoftFootWindow(Program& program);

}  // namespace korva
