#pragma once
#include "job/program.h"
#include "job/changed.h"

namespace korva {

// F10: asks "EXIT NOW (Y/N)"; on "Y" the program ends (throws ProgramExit).
Changed QuitHandler(Program& program);

}  // namespace korva
