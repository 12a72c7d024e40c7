#pragma once
// The print window: asks for confirmation and, on "Y" or "y", shows the wait messages
// and sends the printer's set-up lines. It leaves its window open; PrintReport closes it.

namespace korva {

// 1 when the user confirmed the last print, 0 otherwise; set before it is read.
extern int printConfirmed;

void PrintWindow();

}  // namespace korva
