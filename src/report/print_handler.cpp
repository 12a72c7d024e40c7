#include "report/print_handler.h"

#include "report/print_report.h"

namespace korva {

Changed PrintHandler(Program& program) {
  PrintReport(program);
  return Changed::nothing;
}

}  // namespace korva
