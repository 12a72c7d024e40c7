#include "job/job.h"

namespace korva {

int helpContext = 0;

AlignmentJob& TheJob() {
  static AlignmentJob job;
  return job;
}

void AlignmentJob::Reset() { *this = AlignmentJob{}; }

void AlignmentJob::ClearEntries() {
  d1CouplingSpan = 0;
  d2HubToFrontFoot = 0;
  d3FootToFoot = 0;
  bracketSagText.clear();
  frontFootOffsetText.clear();
  rearFootOffsetText.clear();
  for (auto& dial : desiredReadingText)
    for (auto& text : dial) text.clear();
  for (auto& dial : actualReadingText)
    for (auto& text : dial) text.clear();
}

}  // namespace korva
