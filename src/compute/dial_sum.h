#pragma once
#include <array>

#include "job/decimal.h"

namespace korva {

// Whether a dial's readings (top, right, bottom, left) agree: ((top - right) + bottom) -
// left lies within -2 to 2 mils, bounds included, taken exactly on the typed decimals.
// A reading beyond exact reach (compute/exact_number.h) never agrees.
bool DialSumWithinLimit(const std::array<Decimal, 4>& dial);

// Whether |value| <= limit, exactly. A value beyond exact reach is not within any limit.
bool MagnitudeWithin(const Decimal& value, long limit);

}  // namespace korva
