#pragma once
// A foot move as the tool windows write it, in the result screens' terms: the arrows, the
// amount as the screens show it in the job's units, and what to do.
#include <string>

#include "job/result_value.h"
#include "job/units.h"

namespace korva {

// "/\     9  ADD SHIMS" or "\/    -4  REMOVE SHIMS" (0 included), 22 columns at most; the
// amount under the units' move mask (a millimetre job's "/\  0.09  ADD SHIMS"), one too
// large for it in the mask's width all the same (compute/fitted_result.h).
std::string VerticalMoveText(const ResultValue& move, const UnitsTable& units);
// "/\     1  RIGHT" or "\/    -1  LEFT" (0 included): Right = (+), as on the report.
std::string HorizontalMoveText(const ResultValue& move, const UnitsTable& units);

}  // namespace korva
