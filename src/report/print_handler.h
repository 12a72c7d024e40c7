#pragma once
#include "input/program_context.h"

namespace korva {

void PrintHandler(const ProgramContext& context);  // F7 on the result screens

}  // namespace korva
