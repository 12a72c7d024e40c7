#include "store/job_values.h"

#include <utility>

#include "job/job_fields.h"

namespace korva {

std::vector<JobValueRef> JobValueRefs(AlignmentJob& job) {
  std::vector<JobValueRef> refs;
  for (const JobField& field : JobFields()) {
    for (std::size_t i = 0; i < field.elements.size(); ++i) {
      JobValueRef ref;
      ref.name = std::string(field.name) + field.elements[i];
      std::visit([&](auto member) { ref.field = &member(job, i); }, field.member);
      ref.width = field.rule.width;
      ref.mask = field.rule.mask;
      ref.largest = field.rule.largest;
      ref.unitsMask = field.rule.unitsMask;
      refs.push_back(std::move(ref));
    }
  }
  return refs;
}

// The pointers returned are not const, so the compiler no longer stops a write through them;
// writing to a record declared const would be undefined behaviour.
std::vector<JobValueRef> JobValueRefs(const AlignmentJob& job) {
  // The references are only read through: the record itself is not changed.
  return JobValueRefs(const_cast<AlignmentJob&>(job));
}

// The names are not compared. Numbers compare with ==, so a NaN differs even from itself, while
// 0.0 and -0.0 count as the same.
bool SameValue(const JobValueRef& a, const JobValueRef& b) {
  return std::visit(
      [&](auto* left) {
        using Pointer = std::decay_t<decltype(left)>;
        // Null when b holds another kind of value, which counts as different.
        const auto* right = std::get_if<Pointer>(&b.field);
        return right != nullptr && *left == **right;
      },
      a.field);
}

}  // namespace korva
