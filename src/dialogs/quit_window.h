#pragma once
#include "job/program.h"

namespace korva {

// F10: asks "EXIT NOW (Y/N)"; on "Y" the program ends (throws ProgramExit).
void QuitHandler(Program& program);

}  // namespace korva
