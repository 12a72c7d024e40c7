#pragma once
// The one way numbers are shown on the screen and in the report. The mask is a run of "#"
// digit places with at most one "." among them, e.g. "#####", "##.####", "####.##".
//
// The value is rounded half away from zero on its decimal form, a double's being its
// shortest one (so 2.675 with two decimals gives 2.68, as a person reads it), right-aligned in the width of the mask, with a
// single 0 before the point when the integer part is 0. A minus sign stands directly before
// the first digit and takes one of the places before the point; a value that rounds to zero
// never shows one. A value whose sign and integer digits need more places than the mask has
// before the point is written in full with "%" in front, wider than the mask.
//
// Infinities and NaN have no digits: they give "%INF", "%-INF" and "%NAN", padded on the
// left to the width of the mask when shorter.
#include <string>

#include "job/decimal.h"

namespace korva {

std::string FormatNumber(const std::string& mask, double value);
// The calculator's extended-precision values, rounded on their decimal form to 18
// significant digits, so that the last-place error of a number typed digit by digit does
// not decide a rounding.
std::string FormatNumber(const std::string& mask, long double value);
// A decimal held exactly (an input as typed, a result rounded exactly by compute/). One
// beyond every double (more than 400 integer digits) shows as an infinity of its sign.
std::string FormatNumber(const std::string& mask, const Decimal& value);
// Whole numbers (FormatNumber("####", 0)) would otherwise be ambiguous between the two.
inline std::string FormatNumber(const std::string& mask, int value) {
  return FormatNumber(mask, static_cast<double>(value));
}

}  // namespace korva
