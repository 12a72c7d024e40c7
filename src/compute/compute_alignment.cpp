#include "compute/compute_alignment.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "compute/exact_number.h"
#include "job/fault.h"
#include "job/job.h"

namespace korva {

namespace {

// An input as the decimal that was typed. An infinity (an exponent typed into a sag text)
// has no exact value: the computation could only overflow with it.
mpq_class Input(double value) {
  if (!std::isfinite(value)) throw ProgramFault(kFaultOverflow);
  return ExactDecimal(value);
}

}  // namespace

void ComputeAlignment() {
  AlignmentJob& job = TheJob();
  if (job.alignmentCriteria == 2)
    for (auto& dial : job.desiredReading) dial.fill(0);

  const mpq_class d1 = Input(job.d1CouplingSpan);
  const mpq_class d2 = Input(job.d2HubToFrontFoot);
  if (d1 == 0 || d2 + d1 == 0) throw ProgramFault(kFaultDivisionByZero);
  const mpq_class d3 = Input(job.d3FootToFoot);
  const auto a = [&job](Shaft shaft, DialPosition position) { return Input(job.actualReading[shaft][position]); };
  const auto d = [&job](Shaft shaft, DialPosition position) { return Input(job.desiredReading[shaft][position]); };
  const mpq_class sag = Input(job.bracketSag);
  const bool growthAndSag = job.alignmentCriteria == 2;
  const mpq_class frontOffset = growthAndSag ? Input(job.frontFootOffset) : mpq_class(0);
  const mpq_class rearOffset = growthAndSag ? Input(job.rearFootOffset) : mpq_class(0);

  // One statement per step of the method, in its order, in exact arithmetic: nothing is
  // rounded until the results are stored.
  const mpq_class vS = ((a(stationary, top) - a(stationary, bottom)) - (d(stationary, top) - d(stationary, bottom)) - sag) / 2;
  const mpq_class vM = ((a(moveable, top) - a(moveable, bottom)) - (d(moveable, top) - d(moveable, bottom)) - sag) / 2;
  mpq_class verticalFrontFootMove = -(((d2 + d1) * (vM + vS)) / d1 - vS);
  if (growthAndSag) verticalFrontFootMove = verticalFrontFootMove - frontOffset;
  mpq_class verticalRearFootMove = -(((d2 + d1 + d3) * (vM + vS)) / d1 - vS);
  if (growthAndSag) verticalRearFootMove = verticalRearFootMove - rearOffset;
  const mpq_class verticalShaftEndOffset = d1 * (verticalFrontFootMove / (d2 + d1));
  const mpq_class verticalSlope = (verticalFrontFootMove / (d2 + d1)) / 1000;
  const mpq_class hS = ((a(stationary, left) - a(stationary, right)) - (d(stationary, left) - d(stationary, right))) / 2;
  const mpq_class hM = ((a(moveable, left) - a(moveable, right)) - (d(moveable, left) - d(moveable, right))) / 2;
  const mpq_class horizontalFrontFootMove = ((d2 + d1) * (hM + hS)) / d1 - hS;
  const mpq_class horizontalRearFootMove = ((d2 + d1 + d3) * (hM + hS)) / d1 - hS;
  const mpq_class horizontalShaftEndOffset = d1 * (horizontalFrontFootMove / (d2 + d1));
  const mpq_class horizontalSlope = (horizontalFrontFootMove / (d2 + d1)) / 1000;

  const std::array<const mpq_class*, 8> exact = {
      &verticalFrontFootMove,   &verticalRearFootMove,   &verticalShaftEndOffset,   &verticalSlope,
      &horizontalFrontFootMove, &horizontalRearFootMove, &horizontalShaftEndOffset, &horizontalSlope};
  const std::array<ResultValue*, 8> fields = {
      &job.verticalFrontFootMove,   &job.verticalRearFootMove,   &job.verticalShaftEndOffset,   &job.verticalSlope,
      &job.horizontalFrontFootMove, &job.horizontalRearFootMove, &job.horizontalShaftEndOffset, &job.horizontalSlope};
  std::array<ResultValue, 8> results;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    results[i].value = NearestDouble(*exact[i]);
    if (!std::isfinite(results[i].value)) throw ProgramFault(kFaultOverflow);  // beyond the double range
    results[i].exact = exact[i]->get_str();
  }
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = results[i];
}

}  // namespace korva
