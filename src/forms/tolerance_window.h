#pragma once
#include "job/program.h"

namespace korva {

void ToleranceHandler(Program& program);  // F3: the allowable misalignment window

}  // namespace korva
