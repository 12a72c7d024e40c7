#pragma once
#include "job/program.h"

namespace korva {

// The three measured distances D1, D2 and D3 in inches; returns on Esc. A pass resumes
// here after an input error.
void DimensionsScreen(Program& program);

}  // namespace korva
