#pragma once
// One pass of the job as the job file keeps it: the whole record as it stood when the
// pass reached the result screens, when that was, both verdicts, and the prints made of it.
#include <cstddef>
#include <string>
#include <utility>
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

// What a history page shows of a job's passes without reading them all: the first and
// the latest, each with its number (0 the oldest), oldest first, and how many there are.
struct PassExcerpt {
  std::size_t count = 0;
  std::vector<std::pair<std::size_t, PassRecord>> passes;
};

}  // namespace korva
