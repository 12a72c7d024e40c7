#include "compute/acceptance.h"

#include <cmath>

#include "compute/exact_number.h"

namespace korva {

namespace {

// |result| <= tolerance / divisor. What has no exact value (an infinity or NaN set
// directly) is compared as a double: NaN is never within.
bool Within(const ResultValue& result, double tolerance, int divisor) {
  if (!HasExactValue(result) || !std::isfinite(tolerance))
    return std::fabs(result.value) <= tolerance / divisor;
  return abs(ExactOf(result)) * divisor <= ExactDecimal(tolerance);
}

}  // namespace

bool IsAcceptable(const ResultValue& offset, const ResultValue& slope, const Tolerances& tolerances) {
  if (!Within(offset, tolerances.offset, 1)) return false;
  return Within(slope, tolerances.angular, tolerances.angularDivisor);
}

}  // namespace korva
