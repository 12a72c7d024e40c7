#pragma once
// korva --print FILE [--pass N]: the report of a stored pass printed without a terminal,
// the same bytes that F7 sent or would have sent for that pass, its graph page and the
// job's history page included where the destination draws pages. The print is noted in
// the pass's history.
#include <string>

#include "app/command_line.h"

namespace korva {

constexpr int kExitPrinted = 0;
constexpr int kExitNotPrinted = 3;  // the printer's fault: its number and message on stderr

// Prints and returns the exit status: 0 printed, 3 a printer fault (the job file left as
// it was), 2 a file that cannot be used or has no such pass (a line on stderr).
int PrintStoredPass(const CommandLine& commandLine);

// The words of a printer fault for standard error: "out of paper" for 27.
const char* PrinterFaultText(int number);

}  // namespace korva
