#pragma once
// What a function-key handler changed, for the screen it interrupted to act on: nothing,
// the tolerances that judge the pass in view (a result screen shows its verdict anew), or
// other values of the job.
#include "job/job.h"

namespace korva {

// In rising order of what a screen must do about it: of two changes, the greater counts.
enum class Changed { nothing, job, tolerances };

// What differs from before to after: the tolerances first, then any other value.
Changed ChangeBetween(const AlignmentJob& before, const AlignmentJob& after);

}  // namespace korva
