#pragma once
// What the tools recorded, as the lines the graph page prints under its graphs.
#include <string>

#include "job/job.h"

namespace korva {

// The running speed when one was typed, then the soft-foot table when a foot was read:
// lines joined by '\n', code page 437; empty when there is neither.
std::string ToolNotes(const AlignmentJob& job);

}  // namespace korva
