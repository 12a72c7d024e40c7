#pragma once
// The method of a job: reverse indicators (two dials, each reading the other shaft) or rim
// and face (one bracket on the stationary shaft with a dial on the moveable hub's rim and
// one on its face). Chosen when the job is new and kept with it for good, as the units are.
#include <optional>
#include <string_view>

namespace korva {

enum class JobMethod { reverse, rimFace };

// What depends on the method: its name and the names of its two dials.
struct MethodTable {
  JobMethod method;
  const char* name;  // in the job file, --method, --history, the CSV and JSON: "reverse", "rim-face"
  const char* title;  // "reverse-indicator", "rim-and-face" (a ... job)
  // The dials as the screens and pages name them, the first and second of each reading
  // table: STAT and MOVE, or RIM and FACE.
  const char* dialNames[2];
};

const MethodTable& MethodOf(JobMethod method);
// "reverse" or "rim-face"; nothing for any other text.
std::optional<JobMethod> MethodFromName(std::string_view name);

}  // namespace korva
