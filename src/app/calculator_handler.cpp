#include "app/function_key_handlers.h"
#include "calc/calculator.h"
#include "screen/window_style.h"

namespace korva {

Changed CalculatorHandler(Program& program) {
  RunCalculator(program.console, 8, 35, MakeAttr(kBlack, kLightGrey), kShadowLeft);
  return Changed::nothing;
}

}  // namespace korva
