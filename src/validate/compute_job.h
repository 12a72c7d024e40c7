#pragma once
#include "job/alignment_values.h"
#include "job/job.h"

namespace korva {

// The computation of the pass: the alignment of the job's inputs (InputsOf), its results
// kept in the job's result fields for the job file and the history, and returned for the
// result screens. Raises ProgramFault as ComputeAlignment does.
AlignmentResults ComputeJob(AlignmentJob& job);

}  // namespace korva
