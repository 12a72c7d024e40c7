#include "job/changed.h"

namespace korva {

Changed ChangeBetween(const AlignmentJob& before, const AlignmentJob& after) {
  if (!(before.offsetTolerance == after.offsetTolerance) || !(before.angularTolerance == after.angularTolerance))
    return Changed::tolerances;
  return before == after ? Changed::nothing : Changed::job;
}

}  // namespace korva
