#pragma once
// A decimal number held exactly, as it was typed: no double stands between the text and
// the value, so an exponent far outside the double range is still the number it says.
#include <string>

namespace korva {

// The value is (negative ? -1 : 1) x digits x 10^exponent. `digits` has no leading or
// trailing zeros and is empty for 0 (which is never negative).
struct Decimal {
  bool negative = false;
  std::string digits;
  long long exponent = 0;

  bool IsZero() const { return digits.empty(); }
  bool IsAboveZero() const { return !digits.empty() && !negative; }
  friend bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace korva
