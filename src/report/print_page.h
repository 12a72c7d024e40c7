#pragma once
// What a print sends: the printer's set-up lines, then the report page, its graph and the
// job's history pages (report/history_page.h).
#include <vector>

#include "job/job.h"
#include "printer/printer_port.h"
#include "printer/text_page.h"

namespace korva {

// Epson set-up: ESC @ initialises the printer, ESC t 1 selects the graphics character
// table so that the box characters print as lines. Each command on a line of its own.
void SendPrinterSetup();

// The report page of job from its header to the form feed, then the job's graph and the
// history pages for the destinations that draw them.
void SendReportPage(const AlignmentJob& job, const std::vector<TextPage>& history = {});

// The whole print of job, set-up lines included, through printer and without any window:
// for printing where there is no terminal. Raises PrinterFault at the failing byte or at
// the close; the port is then closed and the part page taken back where the destination
// can.
void PrintJobReport(PrinterPort& printer, const AlignmentJob& job, const std::vector<TextPage>& history = {});

}  // namespace korva
