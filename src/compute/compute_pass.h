#pragma once
#include "job/job.h"

namespace korva {

// The computation of a pass: the alignment of the job's inputs (InputsOf), kept whole in
// job.results for the result screens, the tools, the pages, the job file and the history,
// which all read it from there. Raises ProgramFault as ComputeAlignment does, and leaves
// the job's results as they were then.
void ComputePass(AlignmentJob& job);

}  // namespace korva
