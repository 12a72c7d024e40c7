#pragma once
// How the results and verdicts of a stored job are worked out again from its stored
// inputs, for a file written under an older rule (format 2 and before judged a plane by a
// shaft-end offset and slope of the front foot's move alone, and took the foot offsets
// the other way). The store cannot compute (the computation is not below it), so the
// program gives it the rule once at its start.
#include "job/job.h"

namespace korva {

struct Rejudged {
  bool computed = false;  // false: the stored inputs do not compute; the job is left as it was
  bool verticalAcceptable = false;
  bool horizontalAcceptable = false;
};

using ResultRule = Rejudged (*)(AlignmentJob& job);

void SetResultRule(ResultRule rule);
// The rule given; raises std::logic_error when none was (a file of an older rule cannot
// then be read without mixing the two).
ResultRule TheResultRule();

}  // namespace korva
