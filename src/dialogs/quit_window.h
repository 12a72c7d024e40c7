#pragma once
#include "job/changed.h"
#include "job/program.h"

namespace korva {

// F10: asks "EXIT NOW (Y/N)"; on "Y" the program ends (throws ProgramExit).
Changed QuitHandler(Program& program);

}  // namespace korva
