#pragma once
// A result in a column of fixed width: the tool windows' and the history table's numbers,
// which must neither run into the next column nor lose their size.
#include <cstddef>
#include <string>

#include "job/result_value.h"

namespace korva {

// FormatResult(mask, result) when that fits width columns without overflowing the mask;
// otherwise the same value with as many of the mask's decimals as fit in width columns;
// when not even its whole number fits, a short exponent form ("-4.2E10") padded to width.
// At most width columns for every finite value whose exponent has two digits, width 5 and
// more; a result without a finite value shows FormatResult's text.
std::string FittedResult(const std::string& mask, const ResultValue& result, std::size_t width);

}  // namespace korva
