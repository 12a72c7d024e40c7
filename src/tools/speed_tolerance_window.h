#pragma once
#include "job/program.h"

namespace korva {

// Tolerances by speed: the running speed typed in RPM shows the suggested tolerances of
// its row; Enter sets the job's tolerances to the acceptable (or the excellent) figures,
// as if they had been typed in the allowable misalignment window.
void SpeedToleranceWindow(Program& program);

}  // namespace korva
