#pragma once
#include "job/program.h"
#include "job/changed.h"

namespace korva {

Changed ToleranceHandler(Program& program);  // F3: the allowable misalignment window

}  // namespace korva
