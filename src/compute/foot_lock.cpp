#include "compute/foot_lock.h"

#include <cstddef>

#include "compute/exact_result.h"
#include "job/fault.h"

namespace korva {

std::optional<LockedPlane> LockFeet(const MachineDimensions& dimensions, const ResultValue& frontMove,
                                    const ResultValue& rearMove, FootPair locked, FootPair alsoLocked) {
  const mpq_class d1 = ExactInput(dimensions.d1), d2 = ExactInput(dimensions.d2), d3 = ExactInput(dimensions.d3);
  const mpq_class front = ExactOf(frontMove), rear = ExactOf(rearMove);
  if (d3 == 0) throw ProgramFault(kFaultDivisionByZero);
  const bool stationaryHeld = IsStationary(locked) && IsStationary(alsoLocked) && locked != alsoLocked;
  const mpq_class toInboard = stationaryHeld ? mpq_class(0) : ExactInput(dimensions.stationaryToInboard);
  const mpq_class footToFoot = stationaryHeld ? mpq_class(0) : ExactInput(dimensions.stationaryFootToFoot);

  const std::array<mpq_class, kFootPairCount> at = {-(toInboard + footToFoot), -toInboard, d1 + d2, d1 + d2 + d3};
  // What the result screens' moves do to the moveable shaft relative to the stationary
  // one, at any place along the shafts: the straight line through the two moves.
  const auto relative = [&](const mpq_class& x) -> mpq_class { return front + (rear - front) * (x - at[2]) / d3; };

  // The stationary machine moves along a line s; the moveable one then along s plus the
  // relative line. A locked stationary pair makes s 0 there, a locked moveable pair makes
  // s minus the relative line there.
  mpq_class at0 = 0, perUnit = 0;
  if (!stationaryHeld) {
    const mpq_class x0 = at[static_cast<std::size_t>(locked)], x1 = at[static_cast<std::size_t>(alsoLocked)];
    if (x0 == x1) return std::nullopt;
    const mpq_class s0 = IsStationary(locked) ? mpq_class(0) : mpq_class(-relative(x0));
    const mpq_class s1 = IsStationary(alsoLocked) ? mpq_class(0) : mpq_class(-relative(x1));
    perUnit = (s1 - s0) / (x1 - x0);
    at0 = s0 - perUnit * x0;
  }

  LockedPlane plane;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const mpq_class stationaryMove = at0 + perUnit * at[i];
    const FootPair pair = static_cast<FootPair>(i);
    plane.move[i] = ExactResult(IsStationary(pair) ? stationaryMove : mpq_class(stationaryMove + relative(at[i])));
  }
  plane.finalLine = {ExactResult(at0), ExactResult(perUnit)};
  return plane;
}

}  // namespace korva
