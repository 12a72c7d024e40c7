// The units of the job in hand and of new jobs: the program's side of job/units.h (the
// table itself is shared with the PDF printer module).
#include "job/job.h"
#include "job/units.h"

namespace korva {

const UnitsTable& JobUnitsTable() { return UnitsOf(TheJob().units); }

JobUnits& NewJobUnits() {
  static JobUnits units = JobUnits::inch;
  return units;
}

}  // namespace korva
