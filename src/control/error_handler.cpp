#include "control/error_handler.h"

namespace korva {

void ShowErrorWindow(int, int) {}  // placeholder

}  // namespace korva
