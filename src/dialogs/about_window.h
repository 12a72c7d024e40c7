#pragma once
#include "job/program.h"

namespace korva {

// F4: the maker's window, grown over the screen and closed on any key.
void AboutHandler(Program& program);

}  // namespace korva
