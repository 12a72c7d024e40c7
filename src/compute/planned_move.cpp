#include "compute/planned_move.h"

#include "compute/exact_result.h"
#include "compute/misalignment.h"

namespace korva {

RemainingMove RemainingAfter(const Decimal& d1, const Decimal& d2, const Decimal& d3, const ResultValue& frontMove,
                             const ResultValue& rearMove, const ResultValue& plannedFront,
                             const ResultValue& plannedRear, SlopeScale scale) {
  const mpq_class span = ExactInput(d1), hub = ExactInput(d2), footToFoot = ExactInput(d3);
  const mpq_class front = ExactOf(frontMove) - ExactOf(plannedFront);
  const mpq_class rear = ExactOf(rearMove) - ExactOf(plannedRear);
  const ExactMisalignment left = MisalignmentOf(span, hub, footToFoot, front, rear, scale);
  RemainingMove remaining;
  remaining.frontMove = ExactResult(front);
  remaining.rearMove = ExactResult(rear);
  remaining.shaftEndOffset = ExactResult(left.offset);
  remaining.slope = ExactResult(left.slope);
  return remaining;
}

}  // namespace korva
