#include <cstddef>

#include "job/job.h"
#include "job/text_to_number.h"
#include "job/units.h"

namespace korva {

namespace {

Decimal Typed(const std::string& text, double kept) {
  if (TextToNumber(text) == kept) return TextDecimal(text);
  return DoubleDecimal(kept);
}

DialTable<Decimal> TypedTable(const DialTable<std::string>& texts, const DialTable<double>& kept) {
  DialTable<Decimal> table;  // not `table{}`: clang 14 crashes on it
  for (std::size_t shaft = 0; shaft < 2; ++shaft)
    for (std::size_t position = 0; position < 4; ++position)
      table[shaft][position] = Typed(texts[shaft][position], kept[shaft][position]);
  return table;
}

}  // namespace

Criterion CriterionOf(int number) {
  switch (number) {
    case 1: return Criterion::kDesiredReadings;
    case 2: return Criterion::kGrowthAndSag;
    default: return Criterion::kNone;
  }
}

AlignmentInputs InputsOf(const AlignmentJob& job) {
  AlignmentInputs inputs;
  inputs.criterion = CriterionOf(job.alignmentCriteria);
  inputs.d1CouplingSpan = DoubleDecimal(job.d1CouplingSpan);
  inputs.d2HubToFrontFoot = DoubleDecimal(job.d2HubToFrontFoot);
  inputs.d3FootToFoot = DoubleDecimal(job.d3FootToFoot);
  inputs.actualReading = TypedTable(job.actualReadingText, job.actualReading);
  inputs.desiredReading = TypedTable(job.desiredReadingText, job.desiredReading);
  inputs.bracketSag = Typed(job.bracketSagText, job.bracketSag);
  inputs.frontFootOffset = Typed(job.frontFootOffsetText, job.frontFootOffset);
  inputs.rearFootOffset = Typed(job.rearFootOffsetText, job.rearFootOffset);
  inputs.slopeScale = UnitsOf(job.units).slopeScale;
  if (job.method == JobMethod::rimFace) {
    inputs.rimFace = true;
    inputs.d1CouplingSpan = DoubleDecimal(0);
    inputs.faceDiameter = Typed(job.faceDiameterText, job.faceDiameter);
    inputs.secondFace = HasSecondFaceDial(job);
    for (std::size_t p = 0; p < 4; ++p) inputs.secondFaceReading[p] = TextDecimal(job.secondFaceText[p]);
  }
  return inputs;
}

bool HasSecondFaceDial(const AlignmentJob& job) {
  if (job.method != JobMethod::rimFace) return false;
  for (const std::string& text : job.secondFaceText)
    if (!text.empty()) return true;
  return false;
}

double DialSpan(const AlignmentJob& job) { return job.method == JobMethod::rimFace ? 0 : job.d1CouplingSpan; }

bool DimensionsUsable(const AlignmentJob& job) {
  // A rim-and-face job has no span between dials: D1 takes no part there.
  const bool spanUsable = job.method == JobMethod::rimFace || job.d1CouplingSpan > 0;
  return spanUsable && job.d2HubToFrontFoot > 0 && job.d3FootToFoot > 0;
}

Tolerances TolerancesOf(const AlignmentJob& job) {
  return {job.offsetTolerance, job.angularTolerance, UnitsOf(job.units).angularDivisor};
}

AlignmentResults KeptResults(const AlignmentJob& job) {
  AlignmentResults results;
  results.vertical.frontFootMove = job.verticalFrontFootMove;
  results.vertical.rearFootMove = job.verticalRearFootMove;
  results.vertical.shaftEndOffset = job.verticalShaftEndOffset;
  results.vertical.slope = job.verticalSlope;
  results.horizontal.frontFootMove = job.horizontalFrontFootMove;
  results.horizontal.rearFootMove = job.horizontalRearFootMove;
  results.horizontal.shaftEndOffset = job.horizontalShaftEndOffset;
  results.horizontal.slope = job.horizontalSlope;
  return results;
}

void KeepResults(AlignmentJob& job, const AlignmentResults& results) {
  job.verticalFrontFootMove = results.vertical.frontFootMove;
  job.verticalRearFootMove = results.vertical.rearFootMove;
  job.verticalShaftEndOffset = results.vertical.shaftEndOffset;
  job.verticalSlope = results.vertical.slope;
  job.horizontalFrontFootMove = results.horizontal.frontFootMove;
  job.horizontalRearFootMove = results.horizontal.rearFootMove;
  job.horizontalShaftEndOffset = results.horizontal.shaftEndOffset;
  job.horizontalSlope = results.horizontal.slope;
}

}  // namespace korva
