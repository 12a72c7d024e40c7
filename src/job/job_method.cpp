#include "job/job_method.h"

namespace korva {

namespace {

constexpr MethodTable kReverse{JobMethod::reverse, "reverse", "reverse-indicator", {"STAT", "MOVE"}};
constexpr MethodTable kRimFace{JobMethod::rimFace, "rim-face", "rim-and-face", {"RIM", "FACE"}};

}  // namespace

const MethodTable& MethodOf(JobMethod method) { return method == JobMethod::rimFace ? kRimFace : kReverse; }

std::optional<JobMethod> MethodFromName(std::string_view name) {
  if (name == kReverse.name) return JobMethod::reverse;
  if (name == kRimFace.name) return JobMethod::rimFace;
  return std::nullopt;
}

}  // namespace korva
