#pragma once
#include "job/alignment_values.h"
#include "job/result_value.h"

namespace korva {

// Whether a plane's shaft-end offset and slope are within the tolerances: |offset| <=
// tolerances.offset and |slope| <= tolerances.angular / tolerances.angularDivisor (1000
// for mils per inch, 100 for mm per 100 mm), both bounds included, compared exactly (the
// results' exact values against the tolerances as the decimals their fields hold). The
// offset is tested first.
bool IsAcceptable(const ResultValue& offset, const ResultValue& slope, const Tolerances& tolerances);

}  // namespace korva
