#include "job/shown_pass.h"

namespace korva {

namespace {

template <typename T>
void Carry(const T& before, const T& after, T& job) {
  if (!(after == before)) job = after;
}

}  // namespace

ShownPassScope::ShownPassScope(ProgramState& state) : state_(state) {
  state_.shownPass = state_.job;
  state_.shownPassTaken = state_.job;
}

ShownPassScope::~ShownPassScope() { state_.shownPass.reset(); }

bool PassShown(const ProgramState& state) { return state.shownPass.has_value(); }

AlignmentJob& JobInView(ProgramState& state) { return state.shownPass ? *state.shownPass : state.job; }

bool TakeShownPassChanges(ProgramState& state) {
  if (!state.shownPass || *state.shownPass == state.shownPassTaken) return false;
  const AlignmentJob& before = state.shownPassTaken;
  const AlignmentJob& after = *state.shownPass;
  AlignmentJob& job = state.job;
  // Member by member, so that a value the clear key has emptied in the job stays empty
  // unless the result screen changed it.
  Carry(before.offsetTolerance, after.offsetTolerance, job.offsetTolerance);
  Carry(before.angularTolerance, after.angularTolerance, job.angularTolerance);
  for (std::size_t foot = 0; foot < after.softFootReading.size(); ++foot)
    Carry(before.softFootReading[foot], after.softFootReading[foot], job.softFootReading[foot]);
  Carry(before.runningSpeed, after.runningSpeed, job.runningSpeed);
  for (std::size_t foot = 0; foot < after.softFootFound.size(); ++foot)
    Carry(before.softFootFound[foot], after.softFootFound[foot], job.softFootFound[foot]);
  Carry(before.softFootChecks, after.softFootChecks, job.softFootChecks);
  Carry(before.couplingKind, after.couplingKind, job.couplingKind);
  Carry(before.spacerLength, after.spacerLength, job.spacerLength);
  Carry(before.spacerAngleTolerance, after.spacerAngleTolerance, job.spacerAngleTolerance);
  Carry(before.stationaryToInboardFeet, after.stationaryToInboardFeet, job.stationaryToInboardFeet);
  Carry(before.stationaryFootToFoot, after.stationaryFootToFoot, job.stationaryFootToFoot);
  Carry(before.passTools, after.passTools, job.passTools);
  Carry(before.verticalLockedFirst, after.verticalLockedFirst, job.verticalLockedFirst);
  Carry(before.verticalLockedSecond, after.verticalLockedSecond, job.verticalLockedSecond);
  Carry(before.horizontalLockedFirst, after.horizontalLockedFirst, job.horizontalLockedFirst);
  Carry(before.horizontalLockedSecond, after.horizontalLockedSecond, job.horizontalLockedSecond);
  Carry(before.plannedVerticalFrontMove, after.plannedVerticalFrontMove, job.plannedVerticalFrontMove);
  Carry(before.plannedVerticalRearMove, after.plannedVerticalRearMove, job.plannedVerticalRearMove);
  Carry(before.plannedHorizontalFrontMove, after.plannedHorizontalFrontMove, job.plannedHorizontalFrontMove);
  Carry(before.plannedHorizontalRearMove, after.plannedHorizontalRearMove, job.plannedHorizontalRearMove);
  state.shownPassTaken = after;
  return true;
}

}  // namespace korva
