#pragma once
// The whole print flow behind F7: the print window, and on confirmation the page of the
// job in view (job/shown_pass.h), sent through the program's printer port.
#include "job/program.h"

namespace korva {

// A printer fault stops the page at the failing byte and shows the error window; the
// print window then closes and the result screen is back with the job intact, so that
// the user can see to the printer and press F7 again.
void PrintReport(Program& program);

}  // namespace korva
