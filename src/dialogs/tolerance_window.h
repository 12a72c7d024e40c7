#pragma once
#include "job/changed.h"
#include "job/program.h"

namespace korva {

Changed ToleranceHandler(Program& program);  // F3: the allowable misalignment window

}  // namespace korva
