#pragma once
// A foot move as the tool windows write it, in the result screens' terms: the arrows, the
// amount in mils as the screens show it, and what to do.
#include <string>

#include "job/result_value.h"

namespace korva {

// "/\   9  ADD SHIMS" or "\/   4  REMOVE SHIMS" (0 included), 22 columns at most.
std::string VerticalMoveText(const ResultValue& move);
// "/\   1  RIGHT" or "\/   1  LEFT" (0 included): Right = (+), as on the report.
std::string HorizontalMoveText(const ResultValue& move);

}  // namespace korva
