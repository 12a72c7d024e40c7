#pragma once
// The print window: asks for confirmation and, on "Y" or "y", shows the wait messages
// and sends the printer's set-up lines to the print under way (a PrinterJob). It leaves
// its window open; PrintReport closes it.
// The reply is kept in TheProgramState().printConfirmed.

namespace korva {

void PrintWindow();

}  // namespace korva
