#pragma once
#include <string>

namespace korva {

// The number at the start of a typed text: leading blanks, an optional sign, digits with
// at most one point, an optional exponent (E or e, optional sign, digits). Reading stops
// at the first character that does not fit; a text without a number gives 0. A value too
// large for a double gives an infinity of its sign; the result is never NaN.
double TextToNumber(const std::string& text);

}  // namespace korva
