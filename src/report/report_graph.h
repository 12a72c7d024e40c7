#pragma once
// The job's alignment graph for the printed page: each plane's moveable centre line as the
// dials read it, the target line, and the moves of the result fields.
#include "job/alignment_values.h"
#include "job/job.h"
#include "printer/alignment_graph.h"

namespace korva {

// The graph page of the job and its results (the lines of the computation, the moves),
// every text formatted in the job's units; the tools' notes and figures of the pass.
AlignmentGraph ReportGraph(const AlignmentJob& job, const AlignmentResults& results);

}  // namespace korva
