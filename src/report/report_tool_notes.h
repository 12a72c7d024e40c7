#pragma once
// What the tools recorded, as the lines the graph page prints under its graphs.
#include <string>

#include "job/job.h"

namespace korva {

// The running speed when one was typed, where the tolerances came from when tolerances by
// speed set them, then the soft-foot table when a foot was read: lines joined by '\n',
// code page 437; empty when there is none of them.
std::string ToolNotes(const AlignmentJob& job);

// "Tolerances: 1800 RPM row, short flexible coupling, acceptable figures", or "" when the
// tolerances were typed.
std::string ToleranceSourceNote(const AlignmentJob& job);

}  // namespace korva
