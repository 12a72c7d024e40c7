#pragma once
#include "job/result_value.h"

namespace korva {

// Whether a plane's shaft-end offset (mils) and slope (in/in) are within the job's
// tolerances: |offset| <= offsetTolerance and |slope| <= angularTolerance / 1000, both
// bounds included, compared exactly (the results' exact values against the tolerances as
// typed). The offset is tested first.
bool IsAcceptable(const ResultValue& offset, const ResultValue& slope);

}  // namespace korva
