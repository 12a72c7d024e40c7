#include "app/function_key_handlers.h"
#include "job/job.h"
#include "job/job_keeper.h"

namespace korva {

// Shows nothing and redraws nothing: the screen in use keeps the old texts until it is
// next drawn. The cleared values are kept like any stored field.
Changed ClearHandler(Program& program) {
  program.state.job.ClearEntries();
  NoteFieldStored(program);
  return Changed::job;
}

}  // namespace korva
