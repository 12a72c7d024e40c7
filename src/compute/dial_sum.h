#pragma once
#include <array>

namespace korva {

// Whether a dial's readings (top, right, bottom, left) agree: ((top - right) + bottom) -
// left lies within -2 to 2 mils, bounds included, taken exactly on the typed decimals.
// A reading that is not finite never agrees.
bool DialSumWithinLimit(const std::array<double, 4>& dial);

}  // namespace korva
