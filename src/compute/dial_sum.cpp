#include "compute/dial_sum.h"

#include "compute/exact_number.h"
#include "job/alignment_values.h"

namespace korva {

bool DialSumWithinLimit(const std::array<Decimal, 4>& dial, const Decimal& limit) {
  for (const Decimal& reading : dial)
    if (!WithinExactReach(reading)) return false;
  const mpq_class difference =
      ((ExactOf(dial[top]) - ExactOf(dial[right])) + ExactOf(dial[bottom])) - ExactOf(dial[left]);
  return abs(difference) <= ExactOf(limit);
}

bool MagnitudeWithin(const Decimal& value, const Decimal& limit) {
  if (!WithinExactReach(value)) return false;
  return abs(ExactOf(value)) <= ExactOf(limit);
}

}  // namespace korva
