#include "compute/compute_pass.h"

#include "compute/compute_alignment.h"

namespace korva {

void ComputePass(AlignmentJob& job) { job.results = ComputeAlignment(InputsOf(job)); }

}  // namespace korva
