#pragma once
// What the tools added to the pass, for the graph page: the foot lock (locked feet, the
// moves of the others, the final line) and the planned move.
#include <string>

#include "job/job.h"
#include "printer/alignment_graph.h"

namespace korva {

// A move as the graph page labels its arrow: the result screens' digits, without the
// blanks before them.
std::string GraphMoveLabel(const char* moveMask, const ResultValue& move);

// Adds the job's foot lock and planned move, when the pass has them, to its graph.
void AddToolsToGraph(const AlignmentJob& job, AlignmentGraph& graph);

}  // namespace korva
