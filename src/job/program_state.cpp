/*
 * Keeps the reset functions that state parts register on first use, and runs them in that order.
 */
#include "job/program_state.h"

#include <vector>

namespace korva {

namespace {

std::vector<void (*)()>& Resets() {
  // A local static, so it exists whenever the first part registers.
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void program_state_detail::RegisterReset(void (*reset)()) { Resets().push_back(reset); }

ProgramState& TheProgramState() { return ProgramPart<ProgramState>(); }

void ResetProgramState() {
  for (void (*reset)() : Resets()) reset();
}

}  // namespace korva
