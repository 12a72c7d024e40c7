#include "report/report_tools.h"

#include <cstddef>
#include <optional>
#include <string>

#include "compute/acceptance.h"
#include "compute/foot_lock.h"
#include "compute/planned_move.h"
#include "compute/result_digits.h"
#include "job/units.h"

namespace korva {

namespace {

// A stored lock that names no pair (a file's) counts as the usual one.
FootPair PairOf(int stored, FootPair usual) {
  return stored >= 0 && stored < kFootPairCount ? static_cast<FootPair>(stored) : usual;
}

// One plane's lock; false when it gives no line (then the page shows no lock at all).
bool LockPlane(const AlignmentJob& job, bool vertical, GraphPlane& plane) {
  const FootPair a = PairOf(vertical ? job.verticalLockedFirst : job.horizontalLockedFirst,
                            FootPair::kStationaryOutboard);
  const FootPair b = PairOf(vertical ? job.verticalLockedSecond : job.horizontalLockedSecond,
                            FootPair::kStationaryInboard);
  const MachineDimensions dimensions{DialSpan(job), job.d2HubToFrontFoot.value, job.d3FootToFoot.value,
                                     job.stationaryToInboardFeet.value, job.stationaryFootToFoot.value};
  const std::optional<LockedPlane> locked =
      LockFeet(dimensions, vertical ? job.results.vertical.frontFootMove : job.results.horizontal.frontFootMove,
               vertical ? job.results.vertical.rearFootMove : job.results.horizontal.rearFootMove, a, b);
  if (!locked) return false;
  for (std::size_t i = 0; i < plane.locked.size(); ++i) {
    const auto pair = static_cast<FootPair>(i);
    plane.locked[i] = pair == a || pair == b;
    plane.lockedMove[i] = DrawnDouble(locked->move[i]);
    plane.lockedMoveLabel[i] = GraphMoveLabel(UnitsOf(job.units).moveMask, locked->move[i]);
  }
  plane.finalLine = {locked->finalLine.at0.value, locked->finalLine.perUnit.value};
  return true;
}

std::string Trimmed(std::string text) {
  // In a text of blanks alone the search gives npos, and the erase then empties it.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// The moves, the offset and the slope of what would remain, as the result screens show
// them, in the job's units.
std::string PlannedNote(const AlignmentJob& job, bool vertical) {
  const UnitsTable& units = UnitsOf(job.units);
  const ResultValue& front = vertical ? job.plannedVerticalFrontMove : job.plannedHorizontalFrontMove;
  const ResultValue& rear = vertical ? job.plannedVerticalRearMove : job.plannedHorizontalRearMove;
  const RemainingMove left =
      RemainingAfter(DialSpan(job), job.d2HubToFrontFoot.value, job.d3FootToFoot.value,
                     vertical ? job.results.vertical.frontFootMove : job.results.horizontal.frontFootMove,
                     vertical ? job.results.vertical.rearFootMove : job.results.horizontal.rearFootMove, front, rear,
                     units.slopeScale);
  return "Planned move: front " + Trimmed(FormatResult("#####.##", front)) + ", rear " +
         Trimmed(FormatResult("#####.##", rear)) + "; would leave front " +
         Trimmed(FormatResult(units.moveMask, left.frontMove)) + ", rear " +
         Trimmed(FormatResult(units.moveMask, left.rearMove)) + ", offset " +
         Trimmed(FormatResult(units.moveMask, left.shaftEndOffset)) + ", slope " +
         Trimmed(FormatResult("##.#####", left.slope)) + ": " +
         (IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(job)) ? "ACCEPTABLE" : "NOT ACCEPTABLE");
}

}  // namespace

std::string GraphMoveLabel(const char* moveMask, const ResultValue& move) {
  std::string label = FormatResult(moveMask, move);
  label.erase(0, label.find_first_not_of(' '));
  return label;
}

void AddToolsToGraph(const AlignmentJob& job, AlignmentGraph& graph) {
  if ((job.passTools & kToolFootLock) != 0 && job.stationaryToInboardFeet.value.IsAboveZero() &&
      job.stationaryFootToFoot.value.IsAboveZero() && job.d3FootToFoot.value.IsAboveZero()) {
    GraphPlane vertical = graph.vertical, horizontal = graph.horizontal;
    if (LockPlane(job, true, vertical) && LockPlane(job, false, horizontal)) {
      graph.vertical = vertical;
      graph.horizontal = horizontal;
      graph.footLocked = true;
      graph.stationaryInboard = -NearestDouble(job.stationaryToInboardFeet);
      graph.stationaryOutboard = -(NearestDouble(job.stationaryToInboardFeet) + NearestDouble(job.stationaryFootToFoot));
    }
  }
  if ((job.passTools & kToolPlannedMove) != 0 && DimensionsUsable(job)) {
    graph.vertical.plannedNote = PlannedNote(job, true);
    graph.horizontal.plannedNote = PlannedNote(job, false);
  }
}

}  // namespace korva
