#pragma once
// The digits of a result as the screens and the report show them.
#include <string>

#include "job/result_value.h"

namespace korva {

// FormatNumber's text of the result's exact value, rounded half up on the magnitude: a
// result a shade below a rounding edge shows as a person rounding it would write it,
// whatever its nearest double.
std::string FormatResult(const std::string& mask, const ResultValue& result);

// The double a drawing places a result at and points its arrow by: its nearest double,
// or, for a value too small for any double but not 0, the smallest double of its sign, so
// that the arrow points as the move does. Its digits are FormatResult's, never this.
double DrawnDouble(const ResultValue& result);

}  // namespace korva
