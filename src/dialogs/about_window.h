#pragma once
#include "input/program_context.h"

namespace korva {

// F4: the maker's window, grown over the screen and closed on any key.
void AboutHandler(const ProgramContext& context);

}  // namespace korva
