#pragma once
// One pass of the job as the job file keeps it: the whole record as it stood when the
// pass reached the result screens, when that was, both verdicts, and the prints made of it.
#include <string>
#include <vector>

#include "job/job.h"

namespace korva {

struct PrintNote {
  std::string printedAt;    // local time, ISO 8601 with the offset from UTC
  std::string destination;  // as given to --printer
  int faultNumber = 0;      // 0 printed, else the run-time error number
};

struct PassRecord {
  std::string recordedAt;  // local time, ISO 8601 with the offset from UTC
  AlignmentJob job;        // inputs as typed and as converted, tolerances, results
  bool verticalAcceptable = false;
  bool horizontalAcceptable = false;
  std::vector<PrintNote> prints;
};

}  // namespace korva
