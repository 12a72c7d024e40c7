#pragma once

namespace korva {

// Whether a plane's shaft-end offset (mils) and slope (in/in) are within the job's
// tolerances: |offset| <= offsetTolerance and |slope| <= angularTolerance / 1000, both
// bounds included. The offset is tested first.
bool IsAcceptable(double offset, double slope);

}  // namespace korva
