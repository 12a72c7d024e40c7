/*
 * Opens the calculator at a fixed place and colours, ignoring the context.
 */
#include "app/function_key_handlers.h"
#include "calc/calculator.h"
#include "screen/window_style.h"

namespace korva {

void CalculatorHandler(const ProgramContext&) { RunCalculator(8, 35, MakeAttr(kBlack, kLightGrey), kShadowLeft); }

}  // namespace korva
