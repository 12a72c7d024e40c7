#pragma once
// What a function-key handler works on, handed to it by the key wait: the job being
// edited, the program-wide values beside it (helpContext among them) and the printer F7
// prints to.
#include "job/job.h"
#include "job/program_state.h"
#include "printer/printer_port.h"

namespace korva {

struct ProgramContext {
  ProgramState& state;
  AlignmentJob& job;
  PrinterPort& printer;
};

}  // namespace korva
