#pragma once
#include <string>

namespace korva {

// The number at the start of a typed text: leading blanks, an optional sign, digits with
// at most one point, an optional exponent (E or e, optional sign, digits). Reading stops
// at the first character that does not fit; a text without a number gives 0. A value too
// large for a double gives an infinity of its sign; the result is never NaN.
double TextToNumber(const std::string& text);

// Whether the text is wholly one number of that form, with blanks before and after it
// allowed; an empty or all-blank text counts (as 0). "0-3", "1e" and "." do not.
bool IsNumberText(const std::string& text);

}  // namespace korva
