#pragma once

namespace korva {

void HelpHandler();        // F1
void ClearHandler();       // F2
void AboutHandler();       // F4
void CalculatorHandler();  // F5
void QuitHandler();        // F10: ends the program on "Y" (throws ProgramExit)

}  // namespace korva
