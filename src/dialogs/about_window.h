#pragma once
#include "job/program.h"
#include "job/changed.h"

namespace korva {

// F4: the maker's window, grown over the screen and closed on any key.
Changed AboutHandler(Program& program);

}  // namespace korva
