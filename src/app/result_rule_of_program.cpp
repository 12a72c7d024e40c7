#include "app/result_rule_of_program.h"

#include "compute/acceptance.h"
#include "compute/compute_pass.h"
#include "job/fault.h"

namespace korva {

Rejudged RejudgeByTheProgram(AlignmentJob& job) {
  try {
    ComputePass(job);
    const AlignmentResults& results = job.results;
    const Tolerances tolerances = TolerancesOf(job);
    return {true, IsAcceptable(results.vertical.shaftEndOffset, results.vertical.slope, tolerances),
            IsAcceptable(results.horizontal.shaftEndOffset, results.horizontal.slope, tolerances)};
  } catch (const ProgramFault&) {
    return {};
  }
}

}  // namespace korva
