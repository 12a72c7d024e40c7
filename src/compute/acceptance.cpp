#include "compute/acceptance.h"

#include <cmath>

#include "job/job.h"

namespace korva {

bool IsAcceptable(double offset, double slope) {
  const AlignmentJob& job = TheJob();
  if (!(std::fabs(offset) <= job.offsetTolerance)) return false;
  return std::fabs(slope) <= job.angularTolerance / 1000;
}

}  // namespace korva
