#pragma once
// The digits of a result as the screens and the report show them.
#include <string>

#include "job/result_value.h"

namespace korva {

// FormatNumber's text of the result's exact value, rounded half up on the magnitude: a
// result a shade below a rounding edge shows as a person rounding it would write it,
// whatever its nearest double. A result without an exact value is its double's text.
std::string FormatResult(const std::string& mask, const ResultValue& result);

// The double nearest the exact value that shows the same digits under the mask and has
// the same sign (one step of the double from the nearest one at most), for a page that
// is handed doubles and rounds them itself.
double ShownDouble(const std::string& mask, const ResultValue& result);

}  // namespace korva
