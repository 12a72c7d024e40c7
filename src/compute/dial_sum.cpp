#include "compute/dial_sum.h"

#include <cmath>

#include "compute/exact_number.h"
#include "job/job.h"

namespace korva {

bool DialSumWithinLimit(const std::array<double, 4>& dial) {
  for (double reading : dial)
    if (!std::isfinite(reading)) return false;
  const mpq_class difference =
      ((ExactDecimal(dial[top]) - ExactDecimal(dial[right])) + ExactDecimal(dial[bottom])) - ExactDecimal(dial[left]);
  return abs(difference) <= 2;
}

}  // namespace korva
