#pragma once
// The job's alignment graph for the printed page: each plane's moveable centre line as the
// dials read it, the target line, and the moves of the result fields.
#include "printer/alignment_graph.h"

namespace korva {

// From TheJob() as the last computation left it, its numbers from ReportResults
// (report/report_results.h): the lines of the computation, the moves the job keeps.
AlignmentGraph ReportGraph();

}  // namespace korva
