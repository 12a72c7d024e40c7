#pragma once

namespace korva {

// F10: asks "EXIT NOW (Y/N)"; on "Y" the program ends (throws ProgramExit).
void QuitHandler();

}  // namespace korva
