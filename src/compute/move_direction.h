#pragma once
#include "job/result_value.h"

namespace korva {

// Whether a foot move is positive (raise the foot, add shims; move it to the right),
// decided on its exact value: an exact 0 is not, a tiny move that shows as 0 is.
bool IsPositiveMove(const ResultValue& move);

}  // namespace korva
