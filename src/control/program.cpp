#include "control/program.h"

namespace korva {

// Placeholders until start-up and the main cycle are written.
int RunProgram() { return 1; }
void ResetProgramState() {}
void SetupFunctionKeys() {}

}  // namespace korva
