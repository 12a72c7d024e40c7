#pragma once
#include "job/changed.h"
#include "job/program.h"

namespace korva {

// F4: the maker's window, grown over the screen and closed on any key.
Changed AboutHandler(Program& program);

}  // namespace korva
