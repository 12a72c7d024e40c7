#pragma once
#include "input/program_context.h"

namespace korva {

// F1: the help window for the screen in use (helpContext), over the screen.
void HelpHandler(const ProgramContext& context);

}  // namespace korva
