#include "app/function_key_handlers.h"
#include "job/job.h"

namespace korva {

// Shows nothing and redraws nothing: the screen in use keeps the old texts until it is
// next drawn.
void ClearHandler() { TheJob().ClearEntries(); }

}  // namespace korva
