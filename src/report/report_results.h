#pragma once
#include "job/alignment_values.h"
#include "job/job.h"

namespace korva {

// What a print records: the results the job keeps from its last computation, with the
// centre lines of the computation of its inputs (flat, without a target, when they cannot
// be computed, as with D1 0: the graph page then says so instead of drawing).
AlignmentResults ReportResults(const AlignmentJob& job);

}  // namespace korva
