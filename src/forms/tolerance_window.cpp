#include "forms/tolerance_window.h"

namespace korva {

void ToleranceHandler() {}  // placeholder

}  // namespace korva
