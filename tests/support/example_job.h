#pragma once
// The example job that many tests start from: criterion 1 (desired readings known, all 0),
// D1 10, D2 8, D3 20; STAT 0 -6 -10 -4, MOVE 0 8 14 6 (top, right, bottom, left). Computed,
// it moves the feet 43/5 and 63/5 up and 1 and 1 to the left.
#include "job/job.h"

namespace korva::test {

inline void SetExampleJob(AlignmentJob& job) {
  job.alignmentCriteria = 1;
  job.d1CouplingSpan = "10";
  job.d2HubToFrontFoot = "8";
  job.d3FootToFoot = "20";
  job.actualReading[stationary] = {"0", "-6", "-10", "-4"};
  job.actualReading[moveable] = {"0", "8", "14", "6"};
}

// The example job's geometry in a millimetre job: its distances ten times, its readings a
// hundredth. Sets the units, the distances and the readings only.
inline void SetMetricExampleGeometry(AlignmentJob& job) {
  job.units = JobUnits::mm;
  job.d1CouplingSpan = "100";
  job.d2HubToFrontFoot = "80";
  job.d3FootToFoot = "200";
  job.actualReading[stationary] = {"0", "-0.06", "-0.1", "-0.04"};
  job.actualReading[moveable] = {"0", "0.08", "0.14", "0.06"};
}

// The project texts of the example report: a header that fills its fields.
inline void SetExampleProject(AlignmentJob& job) {
  job.company = "Northfield Paper Mill";
  job.engineer = "J. Ostrander";
  job.projectTitle = "Boiler feed line 3";
  job.stationaryEquipment = "Feed Pump P-301";
  job.moveableEquipment = "Motor M-301";
  job.date = "03-14-2024";
}

}  // namespace korva::test
