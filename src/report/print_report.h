#pragma once
// The whole print flow behind F7: the print window, and on confirmation the page, sent
// through the printer port given.
#include "printer/printer_port.h"

namespace korva {

// A printer fault stops the page at the failing byte and shows the error window; the
// print window then closes and the result screen is back with the job intact, so that
// the user can see to the printer and press F7 again.
void PrintReport(PrinterPort& printer);

}  // namespace korva
