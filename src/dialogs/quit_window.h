#pragma once
#include "input/program_context.h"

namespace korva {

// F10: asks "EXIT NOW (Y/N)"; on "Y" the program ends (throws ProgramExit).
void QuitHandler(const ProgramContext& context);

}  // namespace korva
