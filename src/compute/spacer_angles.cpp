#include "compute/spacer_angles.h"

#include "compute/exact_number.h"

namespace korva {

int SpacerToleranceScale(const UnitsTable& units) {
  return units.slopeScale.numerator * units.angularDivisor / units.slopeScale.denominator;
}

std::optional<FlexPlaneAngles> SpacerAngles(const SpacerPlane& plane, const Decimal& tolerance) {
  const Decimal& length = plane.spacerLength.IsAboveZero() ? plane.spacerLength : plane.d1;
  for (const Decimal* d : {&plane.d1, &plane.d2, &plane.d3, &length, &tolerance})
    if (!WithinExactReach(*d)) return std::nullopt;
  if (!plane.d3.IsAboveZero() || !length.IsAboveZero()) return std::nullopt;
  const mpq_class d1 = ExactOf(plane.d1), d2 = ExactOf(plane.d2), d3 = ExactOf(plane.d3);
  const mpq_class front = ExactOf(plane.frontMove), rear = ExactOf(plane.rearMove);
  // The correction line along the shafts, through the moves at the feet.
  const mpq_class perDistance = (rear - front) / d3;
  const auto at = [&](const mpq_class& x) -> mpq_class { return front + perDistance * (x - d1 - d2); };
  const mpq_class scale = mpq_class(plane.toleranceScale) / ExactOf(length);
  const mpq_class stationaryEnd = at(d1) * scale, moveableEnd = at(mpq_class(0)) * scale;
  const mpq_class bound = ExactOf(tolerance);
  FlexPlaneAngles angles;
  angles.stationaryEnd = ResultOf(stationaryEnd);
  angles.moveableEnd = ResultOf(moveableEnd);
  angles.acceptable = abs(stationaryEnd) <= bound && abs(moveableEnd) <= bound;
  return angles;
}

}  // namespace korva
