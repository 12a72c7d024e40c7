#pragma once
// Standard input, output and error closed by whoever started the program are opened on
// /dev/null, so that no file the program opens later (a printer file, a PDF) can take
// descriptor 0, 1 or 2 and receive what is meant for the terminal.
#include <string_view>

namespace korva {

void OpenClosedStandardFiles();

// Writes text to standard output and flushes it. False, with errno saying why, when it is
// not all written: standard output was closed when the program started (EBADF, as the
// write would have failed), the disk is full, the reader has gone.
bool WriteStandardOutput(std::string_view text);
// Whether standard output was closed when the program started (it now stands on
// /dev/null, where a write would seem to succeed).
bool StandardOutputClosedAtStart();

}  // namespace korva
