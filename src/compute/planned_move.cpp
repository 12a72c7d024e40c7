/*
 * Subtracts the planned moves from the computed ones as rationals and turns to results only at the
 * end, so equal values cancel to exactly 0.
 */
#include "compute/planned_move.h"

#include "compute/exact_result.h"
#include "job/fault.h"

namespace korva {

RemainingMove RemainingAfter(double d1, double d2, const ResultValue& frontMove, const ResultValue& rearMove,
                             const ResultValue& plannedFront, const ResultValue& plannedRear,
                             int readingsPerDistance) {
  const mpq_class span = ExactInput(d1), hub = ExactInput(d2);
  // GMP ends the process on a rational division by zero instead of throwing, so the divisor is
  // tested before it is used.
  if (span == 0 || hub + span == 0) throw ProgramFault(kFaultDivisionByZero);
  const mpq_class front = ExactInput(frontMove) - ExactInput(plannedFront);
  const mpq_class rear = ExactInput(rearMove) - ExactInput(plannedRear);
  RemainingMove remaining;
  remaining.frontMove = ExactResult(front);
  remaining.rearMove = ExactResult(rear);
  // With D1 10, D2 30 and 4 left at the front, this is 10 x (4 / 40) = 1.
  remaining.shaftEndOffset = ExactResult(span * (front / (hub + span)));
  remaining.slope = ExactResult((front / (hub + span)) / readingsPerDistance);
  return remaining;
}

}  // namespace korva
