#pragma once
// The job's alignment graph for the printed page: each plane's moveable centre line as the
// dials read it, the target line, and the moves of the result fields.
#include "job/job.h"
#include "printer/alignment_graph.h"

namespace korva {

// From the job as its last computation left it, its numbers from ReportResults
// (report/report_results.h): the lines of the computation, the moves the job keeps.
AlignmentGraph ReportGraph(const AlignmentJob& job);

}  // namespace korva
