#include "control/function_key_handlers.h"

namespace korva {

// Placeholders until the handlers are written.
void HelpHandler() {}
void ClearHandler() {}
void AboutHandler() {}
void CalculatorHandler() {}
void QuitHandler() {}

}  // namespace korva
