#include "job/job.h"

namespace korva {

int ComputedReadingOf(const AlignmentJob& job, std::size_t shaft) {
  const int position = job.computedReadingPosition[shaft];
  if (position < 1 || position > 4) return 0;
  const std::string& box = job.actualReading[shaft][static_cast<std::size_t>(position - 1)].text;
  return box == job.computedReadingText[shaft] && !box.empty() ? position : 0;
}

void AlignmentJob::ClearEntries() {
  for (TypedNumber* entry : {&d1CouplingSpan, &d2HubToFrontFoot, &d3FootToFoot, &stationaryToInboardFeet,
                       &stationaryFootToFoot, &bracketSag, &frontFootOffset, &rearFootOffset, &faceDiameter})
    *entry = {};
  secondFace = {};
  desiredReading = {};
  actualReading = {};
  softFootReading = {};
  softFootFound = {};
  for (auto* texts : {&thermalHeightText, &thermalCoefficientText, &thermalAmbientText, &thermalRunningText})
    for (auto& text : *texts) text.clear();
  thermalRearRunningText.clear();
  thermalMaterial = {};
  computedReadingPosition = {};
  for (auto& text : computedReadingText) text.clear();
}

}  // namespace korva
