#pragma once
#include "store/result_rule.h"

namespace korva {

// The program's own computation and verdicts, for the job file (store/result_rule.h): the
// results of the job's inputs as a pass would give them, and both planes' verdicts against
// the job's tolerances.
Rejudged RejudgeByTheProgram(AlignmentJob& job);

}  // namespace korva
