#include "job/job.h"

namespace korva {

int ComputedReadingOf(const AlignmentJob& job, std::size_t shaft) {
  const int position = job.computedReadingPosition[shaft];
  if (position < 1 || position > 4) return 0;
  const std::string& box = job.actualReadingText[shaft][static_cast<std::size_t>(position - 1)];
  return box == job.computedReadingText[shaft] && !box.empty() ? position : 0;
}

void AlignmentJob::ClearEntries() {
  d1CouplingSpan = 0;
  d2HubToFrontFoot = 0;
  d3FootToFoot = 0;
  stationaryToInboardFeet = 0;
  stationaryFootToFoot = 0;
  bracketSagText.clear();
  frontFootOffsetText.clear();
  rearFootOffsetText.clear();
  faceDiameterText.clear();
  faceDiameter = 0;
  for (auto& text : secondFaceText) text.clear();
  for (auto& dial : desiredReadingText)
    for (auto& text : dial) text.clear();
  for (auto& dial : actualReadingText)
    for (auto& text : dial) text.clear();
  for (auto& text : softFootReadingText) text.clear();
  for (auto& text : softFootFoundText) text.clear();
  for (auto* texts : {&thermalHeightText, &thermalCoefficientText, &thermalAmbientText, &thermalRunningText})
    for (auto& text : *texts) text.clear();
  thermalRearRunningText.clear();
  thermalMaterial = {};
  computedReadingPosition = {};
  for (auto& text : computedReadingText) text.clear();
}

}  // namespace korva
