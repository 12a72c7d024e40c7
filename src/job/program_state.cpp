#include "job/program_state.h"

#include <vector>

#include "job/program.h"

namespace korva {

namespace {

std::vector<void (*)()>& Resets() {
  // A local static, so it exists whenever the first part registers.
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void program_state_detail::RegisterReset(void (*reset)()) { Resets().push_back(reset); }

void ResetProgramParts() {
  for (void (*reset)() : Resets()) reset();
}

void ResetProgram(Program& program) {
  program.state = ProgramState{};
  ResetProgramParts();
}

}  // namespace korva
