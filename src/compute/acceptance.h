#pragma once
#include "job/alignment_values.h"
#include "job/result_value.h"

namespace korva {

// Whether a plane's shaft-end offset (mils) and slope (in/in) are within the tolerances:
// |offset| <= tolerances.offset and |slope| <= tolerances.angular / 1000, both bounds
// included, compared exactly (the results' exact values against the tolerances as the
// decimals their fields hold). The offset is tested first.
bool IsAcceptable(const ResultValue& offset, const ResultValue& slope, const Tolerances& tolerances);

}  // namespace korva
