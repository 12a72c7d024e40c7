#pragma once
#include "job/program.h"

namespace korva {

// The eight measured dial readings, kept as typed; returns on Esc.
void ActualReadingsScreen(Program& program);

}  // namespace korva
