#include "validate/validate_job.h"

#include "validate/input_error_window.h"
#include "validate/job_checks.h"

namespace korva {

void ValidateJob(Program& program) {
  if (CheckJob(program.state) != ValidationOutcome::none) ShowInputError(program);
}

}  // namespace korva
