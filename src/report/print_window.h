#pragma once
// The print window: asks for confirmation and, on "Y" or "y", shows the wait messages
// while the print goes out. It leaves its window open; PrintReport closes it.
// The reply is kept in the state's printConfirmed.
#include <string>

#include "job/program_state.h"
#include "platform/console.h"
#include "printer/printer_port.h"

namespace korva {

// The advice to set the paper to the top of the form is for printers of forms only.
void PrintWindow(ProgramState& state, DestinationKind destination);

// In the open print window once a print to a file or PDF is in it: its last line names
// the file, shown for a moment before PrintReport closes the window.
void ShowPrintedTo(Console& console, const std::string& destination);

// With no destination at all: the print window says so, and how to name one, until a key.
void ShowNoPrinter();

}  // namespace korva
