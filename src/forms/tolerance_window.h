#pragma once
#include "input/program_context.h"

namespace korva {

void ToleranceHandler(const ProgramContext& context);  // F3: the allowable misalignment window

}  // namespace korva
