#pragma once
// Which function key does what: one row per key, with its soft-key label, its handler and
// where it is armed. Start-up installs the table; the result screens arm the keys armed
// there, the calculator keeps the keys armed outside it, and the tests' random-event
// driver checks every handler listed here. A new key is a new row.
#include "app/function_key_handlers.h"
#include "dialogs/tolerance_window.h"
#include "input/function_keys.h"
#include "report/print_handler.h"
#include "tools/tools_menu.h"

namespace korva {

inline constexpr FunctionKeyDefinition kFunctionKeyTable[] = {
    {1, " HELP ", HelpHandler, KeyArming::kAlwaysButCalculator},
    {2, " CLR ", ClearHandler, KeyArming::kAlwaysButCalculator},
    {3, " TOL ", ToleranceHandler, KeyArming::kAlwaysButCalculator},
    {4, " VOSK ", AboutHandler, KeyArming::kAlways},
    {5, " CALC ", CalculatorHandler, KeyArming::kAlways},
    {6, " TOOLS", ToolsHandler, KeyArming::kAlways},
    {7, " PRINT", PrintHandler, KeyArming::kResultScreens},
    {10, " QUIT ", QuitHandler, KeyArming::kAlways},
};

}  // namespace korva
