#include "report/print_handler.h"

#include "report/print_report.h"

namespace korva {

void PrintHandler(Program& program) { PrintReport(program); }

}  // namespace korva
