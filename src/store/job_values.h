#pragma once
// The job record as named values, the form in which the job file holds it: one name per
// field ("company", "d1CouplingSpan", "actualReadingText[moveable][left]"), each a text,
// a typed number (its text), a result (its exact value, "43/5"), a line's figure (a
// double), an integer, or the job's units or method (kept as their names: "inch" or "mm",
// "reverse" or "rim-face").
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "job/job.h"
#include "job/units.h"

namespace korva {

// What a value read from a file must obey, as the field that edits it does: a text (a
// typed number's too) is cut to its field's width, a number field's number fits its mask,
// an integer lies within its range. A result is its exact value, a line's figure a double.
struct JobValueRef {
  std::string name;
  std::variant<std::string*, TypedNumber*, ResultValue*, double*, bool*, int*, JobUnits*, JobMethod*> field;
  int width = 0;
  const char* mask = nullptr;
  int largest = 0;
  // A number field whose digits depend on the job's units (D1 takes two decimals in an
  // inch job, one in a millimetre job): its mask is this member of the job's units table,
  // and takes the place of mask once the units are known.
  const char* UnitsTable::*unitsMask = nullptr;
};

// Every field of the record, in the record's order.
std::vector<JobValueRef> JobValueRefs(AlignmentJob& job);
// The same, for reading only.
std::vector<JobValueRef> JobValueRefs(const AlignmentJob& job);

// Whether two references (of the same name) hold the same value.
bool SameValue(const JobValueRef& a, const JobValueRef& b);

}  // namespace korva
