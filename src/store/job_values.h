#pragma once
// The job record as named values, the form in which the job file holds it: one name per
// field ("company", "d1CouplingSpan", "actualReadingText[moveable][left]"), each a text,
// a number or an integer.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "job/job.h"

namespace korva {

struct JobValueRef {
  std::string name;
  std::variant<std::string*, double*, int*> field;
};

// Every field of the record, in the record's order.
std::vector<JobValueRef> JobValueRefs(AlignmentJob& job);
// The same, for reading only.
std::vector<JobValueRef> JobValueRefs(const AlignmentJob& job);

// Whether two references (of the same name) hold the same value.
bool SameValue(const JobValueRef& a, const JobValueRef& b);

}  // namespace korva
