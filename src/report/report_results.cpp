/*
 * Starts from the results the job keeps and replaces only each plane's centre lines with freshly
 * computed ones. A ProgramFault from the computation comes before the first replacement, so both
 * planes then stay as kept and the print goes on.
 */
#include "report/report_results.h"

#include "compute/compute_alignment.h"
#include "job/fault.h"

namespace korva {

AlignmentResults ReportResults(const AlignmentJob& job) {
  AlignmentResults results = KeptResults(job);
  try {
    const AlignmentResults computed = ComputeAlignment(InputsOf(job));
    for (auto [to, from] : {std::pair{&results.vertical, &computed.vertical},
                            std::pair{&results.horizontal, &computed.horizontal}}) {
      to->measured = from->measured;
      to->target = from->target;
      to->hasTarget = from->hasTarget;
    }
  } catch (const ProgramFault&) {
  }
  return results;
}

}  // namespace korva
