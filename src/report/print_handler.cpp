/*
 * Passes the printer port of the context on to PrintReport.
 */
#include "report/print_handler.h"

#include "report/print_report.h"

namespace korva {

void PrintHandler(const ProgramContext& context) { PrintReport(context.printer); }

}  // namespace korva
