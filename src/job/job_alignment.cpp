#include <cstddef>

#include "job/job.h"
#include "job/units.h"

namespace korva {

namespace {

DialTable<Decimal> DecimalTable(const DialTable<TypedNumber>& entries) {
  DialTable<Decimal> table;  // not `table{}`: clang 14 crashes on it
  for (std::size_t shaft = 0; shaft < 2; ++shaft)
    for (std::size_t position = 0; position < 4; ++position) table[shaft][position] = entries[shaft][position].value;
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
  inputs.d1CouplingSpan = job.d1CouplingSpan.value;
  inputs.d2HubToFrontFoot = job.d2HubToFrontFoot.value;
  inputs.d3FootToFoot = job.d3FootToFoot.value;
  inputs.actualReading = DecimalTable(job.actualReading);
  inputs.desiredReading = DecimalTable(job.desiredReading);
  inputs.bracketSag = job.bracketSag.value;
  inputs.frontFootOffset = job.frontFootOffset.value;
  inputs.rearFootOffset = job.rearFootOffset.value;
  inputs.slopeScale = UnitsOf(job.units).slopeScale;
  if (job.method == JobMethod::rimFace) {
    inputs.rimFace = true;
    inputs.d1CouplingSpan = {};
    inputs.faceDiameter = job.faceDiameter.value;
    inputs.secondFace = HasSecondFaceDial(job);
    for (std::size_t p = 0; p < 4; ++p) inputs.secondFaceReading[p] = job.secondFace[p].value;
  }
  return inputs;
}

bool HasSecondFaceDial(const AlignmentJob& job) {
  if (job.method != JobMethod::rimFace) return false;
  for (const TypedNumber& reading : job.secondFace)
    if (!reading.IsEmpty()) return true;
  return false;
}

Decimal DialSpan(const AlignmentJob& job) { return job.method == JobMethod::rimFace ? Decimal{} : job.d1CouplingSpan.value; }

bool DimensionsUsable(const AlignmentJob& job) {
  // A rim-and-face job has no span between dials: D1 takes no part there.
  const bool spanUsable = job.method == JobMethod::rimFace || job.d1CouplingSpan.value.IsAboveZero();
  return spanUsable && job.d2HubToFrontFoot.value.IsAboveZero() && job.d3FootToFoot.value.IsAboveZero();
}

Tolerances TolerancesOf(const AlignmentJob& job) {
  return {job.offsetTolerance.value, job.angularTolerance.value, UnitsOf(job.units).angularDivisor};
}

}  // namespace korva
