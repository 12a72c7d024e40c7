#include "compute/compute_alignment.h"

#include <cmath>

#include "job/fault.h"
#include "job/job.h"

namespace korva {

void ComputeAlignment() {
  AlignmentJob& job = TheJob();
  const auto& a = job.actualReading;
  const auto& d = job.desiredReading;
  const double d1 = job.d1CouplingSpan;
  const double d2 = job.d2HubToFrontFoot;
  const double d3 = job.d3FootToFoot;

  // One statement per step, in the order of the method, so that every intermediate is
  // rounded to a double exactly where the hand calculation rounds it.
  if (job.alignmentCriteria == 2)
    for (auto& dial : job.desiredReading) dial.fill(0);
  const double vS = ((a[stationary][top] - a[stationary][bottom]) - (d[stationary][top] - d[stationary][bottom]) -
                     job.bracketSag) / 2;
  const double vM = ((a[moveable][top] - a[moveable][bottom]) - (d[moveable][top] - d[moveable][bottom]) -
                     job.bracketSag) / 2;
  job.verticalFrontFootMove = -(((d2 + d1) * (vM + vS)) / d1 - vS);
  if (job.alignmentCriteria == 2) job.verticalFrontFootMove = job.verticalFrontFootMove - job.frontFootOffset;
  job.verticalRearFootMove = -(((d2 + d1 + d3) * (vM + vS)) / d1 - vS);
  if (job.alignmentCriteria == 2) job.verticalRearFootMove = job.verticalRearFootMove - job.rearFootOffset;
  job.verticalShaftEndOffset = d1 * (job.verticalFrontFootMove / (d2 + d1));
  job.verticalSlope = (job.verticalFrontFootMove / (d2 + d1)) / 1000;
  const double hS = ((a[stationary][left] - a[stationary][right]) - (d[stationary][left] - d[stationary][right])) / 2;
  const double hM = ((a[moveable][left] - a[moveable][right]) - (d[moveable][left] - d[moveable][right])) / 2;
  job.horizontalFrontFootMove = ((d2 + d1) * (hM + hS)) / d1 - hS;
  job.horizontalRearFootMove = ((d2 + d1 + d3) * (hM + hS)) / d1 - hS;
  job.horizontalShaftEndOffset = d1 * (job.horizontalFrontFootMove / (d2 + d1));
  job.horizontalSlope = (job.horizontalFrontFootMove / (d2 + d1)) / 1000;

  const double results[] = {job.verticalFrontFootMove,   job.verticalRearFootMove,   job.verticalShaftEndOffset,
                            job.verticalSlope,           job.horizontalFrontFootMove, job.horizontalRearFootMove,
                            job.horizontalShaftEndOffset, job.horizontalSlope};
  for (double result : results) {
    if (std::isfinite(result)) continue;
    if (d1 == 0 || d2 + d1 == 0) throw ProgramFault(kFaultDivisionByZero);
    throw ProgramFault(kFaultOverflow);
  }
}

}  // namespace korva
