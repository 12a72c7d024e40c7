#pragma once
// What a function-key handler works on, handed to it by the key wait: the job being
// edited and the program-wide values beside it (helpContext among them).
#include "job/job.h"
#include "job/program_state.h"

namespace korva {

struct ProgramContext {
  ProgramState& state;
  AlignmentJob& job;
};

}  // namespace korva
