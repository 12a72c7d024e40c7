#include "report/print_handler.h"

namespace korva {

void PrintHandler() {}  // placeholder

}  // namespace korva
