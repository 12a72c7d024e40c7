#pragma once
// The pass the result screens show: from its computation to the end of the horizontal
// results screen, the job as it stood then. It is the page F7 prints and the record the
// job file keeps of the pass, so what a result screen changes of its judgement or its tools
// (the tolerances, a soft-foot check, a foot lock, a planned move) is made to it, and goes
// on into the job for the next pass. The clear key empties the job for the next pass and
// leaves the pass shown as it was computed.
#include <optional>

#include "job/job.h"
#include "job/program_state.h"

namespace korva {

// While it lives, the job in hand as it is now is the pass shown.
class ShownPassScope {
 public:
  explicit ShownPassScope(ProgramState& state);
  ~ShownPassScope();
  ShownPassScope(const ShownPassScope&) = delete;
  ShownPassScope& operator=(const ShownPassScope&) = delete;

 private:
  ProgramState& state_;
};

bool PassShown(const ProgramState& state);

// The job that F3, the tools and F7 work on: the pass shown while there is one, else the
// job in hand.
AlignmentJob& JobInView(ProgramState& state);

// Whether the pass shown has changed since it was last taken; if so, the values of it
// that a result screen changes and the next pass keeps (tolerances, soft-foot checks,
// running speed and coupling kind, foot lock, planned move) are copied into the job in hand, where they
// changed. False with no pass shown.
bool TakeShownPassChanges(ProgramState& state);

}  // namespace korva
