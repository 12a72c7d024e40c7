#include "app/function_key_handlers.h"
#include "calc/calculator.h"
#include "screen/window_style.h"

namespace korva {

void CalculatorHandler(Program& program) { RunCalculator(program.console, 8, 35, MakeAttr(kBlack, kLightGrey), kShadowLeft); }

}  // namespace korva
