#pragma once
#include "job/program.h"

namespace korva {

// The eight dial readings the aligned machines should show, kept as typed; returns on Esc.
void DesiredReadingsScreen(Program& program);

}  // namespace korva
