#pragma once
#include <string>

#include "job/decimal.h"

namespace korva {

// The number at the start of a typed text: leading blanks, an optional sign, digits with
// at most one point, an optional exponent (E or e, optional sign, digits). Reading stops
// at the first character that does not fit; a text without a number gives 0.
//
// TextDecimal gives the number exactly as typed. A typed exponent counts up to
// kDecimalExponentLimit, far beyond anything a check of this program tells apart, so that
// no length of text makes it overflow.
Decimal TextDecimal(const std::string& text);
constexpr long long kDecimalExponentLimit = 100000000;

// The same number as the nearest double. A value too large for a double gives an infinity
// of its sign; the result is never NaN.
double TextToNumber(const std::string& text);

// A decimal as a plain text that reads back as it: "-0.25", "1500", "0"; with an
// exponent ("15E-60") when plain digits would run past a few dozen.
std::string DecimalText(const Decimal& decimal);

// Whether the text is wholly one number of that form, with blanks before and after it
// allowed; an empty or all-blank text counts (as 0). "0-3", "1e" and "." do not.
bool IsNumberText(const std::string& text);

}  // namespace korva
