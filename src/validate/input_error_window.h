#pragma once
#include "job/program.h"

namespace korva {

// Shows the Input Error window with the program's inputErrorLines, waits for a key, closes
// it and throws DimensionsTransfer: the pass goes on at the dimensions screen. Never
// returns.
[[noreturn]] void ShowInputError(Program& program);

}  // namespace korva
