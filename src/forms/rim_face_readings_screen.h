#pragma once
#include "job/program.h"

namespace korva {

// The readings of a rim-and-face job, in place of the actual readings screen: the RIM
// and FACE dials' four readings each and the face diameter, until Esc.
void RimFaceReadingsScreen(Program& program);

}  // namespace korva
