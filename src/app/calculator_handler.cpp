#include "app/function_key_handlers.h"
#include "calc/calculator.h"
#include "screen/screen.h"

namespace korva {

void CalculatorHandler() { RunCalculator(8, 35, MakeAttr(0, 7), 1); }

}  // namespace korva
