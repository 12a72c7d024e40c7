#pragma once
// The job's alignment graph for the printed page: each plane's moveable centre line as the
// dials read it, the target line, and the moves of the result fields.
#include "printer/alignment_graph.h"

namespace korva {

// From TheJob() as the last computation left it. Along x (inches from the stationary
// dial) the measured line has the value -V_S at 0 and V_M at D1, from the actual readings
// and the bracket sag; the target line is the same line from the desired readings, or
// under the growth and sag criterion the line through minus each desired foot offset at
// its foot. So each move takes the measured line to the target at its foot. In the
// horizontal plane both lines are drawn in the Right = (+) sense of the moves.
AlignmentGraph ReportGraph();

}  // namespace korva
