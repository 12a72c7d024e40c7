#include "compute/spacer_angles.h"

#include "compute/exact_number.h"

namespace korva {

int SpacerToleranceScale(const UnitsTable& units) {
  return units.slopeScale.numerator * units.angularDivisor / units.slopeScale.denominator;
}

std::optional<FlexPlaneAngles> SpacerAngles(const SpacerPlane& plane, double tolerance) {
  const double length = plane.spacerLength > 0 ? plane.spacerLength : plane.d1;
  if (!(plane.d3 > 0) || !(length > 0) || !HasExactValue(plane.frontMove) || !HasExactValue(plane.rearMove))
    return std::nullopt;
  const mpq_class d1 = ExactDecimal(plane.d1), d2 = ExactDecimal(plane.d2), d3 = ExactDecimal(plane.d3);
  const mpq_class front = ExactOf(plane.frontMove), rear = ExactOf(plane.rearMove);
  // The correction line along the shafts, through the moves at the feet.
  const mpq_class perDistance = (rear - front) / d3;
  const auto at = [&](const mpq_class& x) -> mpq_class { return front + perDistance * (x - d1 - d2); };
  const mpq_class scale = mpq_class(plane.toleranceScale) / ExactDecimal(length);
  const mpq_class stationaryEnd = at(d1) * scale, moveableEnd = at(mpq_class(0)) * scale;
  const mpq_class bound = ExactDecimal(tolerance);
  FlexPlaneAngles angles;
  angles.stationaryEnd = ResultOf(stationaryEnd);
  angles.moveableEnd = ResultOf(moveableEnd);
  angles.acceptable = abs(stationaryEnd) <= bound && abs(moveableEnd) <= bound;
  return angles;
}

}  // namespace korva
