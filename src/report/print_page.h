#pragma once
// What a print sends: the printer's set-up lines, then the report page and its graph.
#include "printer/printer_port.h"

namespace korva {

// Epson set-up: ESC @ initialises the printer, ESC t 1 selects the graphics character
// table so that the box characters print as lines. Each command on a line of its own.
void SendPrinterSetup();

// The report page of the job from its header to the form feed, then the job's graph for
// the destinations that draw it.
void SendReportPage();

// The whole print of the job, set-up lines included, through printer and without any
// window: for printing where there is no terminal. Raises PrinterFault at the failing
// byte or at the close; the port is then closed and the part page taken back where the
// destination can.
void PrintJobReport(PrinterPort& printer);

}  // namespace korva
