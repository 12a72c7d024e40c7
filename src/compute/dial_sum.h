#pragma once
#include <array>

#include "job/decimal.h"

namespace korva {

// Whether a dial's readings (top, right, bottom, left) agree: ((top - right) + bottom) -
// left lies within -limit to limit (2 mils, 0.05 mm), bounds included, taken exactly on
// the typed decimals and the limit's decimal. A reading beyond exact reach
// (compute/exact_number.h) never agrees.
bool DialSumWithinLimit(const std::array<Decimal, 4>& dial, const Decimal& limit);

// Whether |value| <= limit (a limit's decimal, such as 2.5), exactly. A value beyond exact
// reach is not within any limit.
bool MagnitudeWithin(const Decimal& value, const Decimal& limit);

}  // namespace korva
