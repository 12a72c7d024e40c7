#pragma once
// Standard input, output and error closed by whoever started the program are opened on
// /dev/null, so that no file the program opens later (a printer file, a PDF) can take
// descriptor 0, 1 or 2 and receive what is meant for the terminal.
namespace korva {

void OpenClosedStandardFiles();

}  // namespace korva
