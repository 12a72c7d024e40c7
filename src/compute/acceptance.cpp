#include "compute/acceptance.h"

#include "compute/exact_number.h"

namespace korva {

namespace {

// |result| <= tolerance / divisor. A tolerance beyond exact reach (a typed exponent) is
// beyond every result, or below every one when negative.
bool Within(const ResultValue& result, const Decimal& tolerance, int divisor) {
  if (!WithinExactReach(tolerance)) return !tolerance.negative;
  return abs(ExactOf(result)) * divisor <= ExactOf(tolerance);
}

}  // namespace

bool IsAcceptable(const ResultValue& offset, const ResultValue& slope, const Tolerances& tolerances) {
  if (!Within(offset, tolerances.offset, 1)) return false;
  return Within(slope, tolerances.angular, tolerances.angularDivisor);
}

}  // namespace korva
