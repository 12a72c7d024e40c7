#include "validate/compute_job.h"

#include "compute/compute_alignment.h"
#include "job/job.h"

namespace korva {

AlignmentResults ComputeJob(AlignmentJob& job) {
  AlignmentResults results = ComputeAlignment(InputsOf(job));
  KeepResults(job, results);
  return results;
}

}  // namespace korva
