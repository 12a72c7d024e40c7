#pragma once

#include "job/program.h"

namespace korva {

// The endless cycle of screens: title line, project information, dimensions, the desired
// readings or the growth and sag, the actual readings, the checks, the computation and
// the two result screens. Left only by an exception (restart, fault, program end).
[[noreturn]] void MainCycle(Program& program);

}  // namespace korva
