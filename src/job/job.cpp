#include "job/job.h"

#include <type_traits>
#include <variant>

#include "job/job_fields.h"

namespace korva {

int ComputedReadingOf(const AlignmentJob& job, std::size_t shaft) {
  const int position = job.computedReadingPosition[shaft];
  if (position < 1 || position > 4) return 0;
  const std::string& box = job.actualReading[shaft][static_cast<std::size_t>(position - 1)].text;
  return box == job.computedReadingText[shaft] && !box.empty() ? position : 0;
}

void AlignmentJob::ClearEntries() {
  for (const JobField& field : JobFields()) {
    if (!field.clearedByF2) continue;
    for (std::size_t i = 0; i < field.elements.size(); ++i) {
      std::visit(
          [&](auto member) {
            auto& value = member(*this, i);
            value = std::remove_reference_t<decltype(value)>{};
          },
          field.member);
    }
  }
}

}  // namespace korva
