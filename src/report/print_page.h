#pragma once
// What a print sends: the report page (as its bytes to a printer of bytes), then its graph
// and the job's history pages (report/history_page.h) for the destinations that draw them.
#include <vector>

#include "job/job.h"
#include "printer/alignment_graph.h"
#include "printer/printer_port.h"
#include "printer/text_page.h"
#include "report/printer_job.h"

namespace korva {

// The pages of one print of a job, each built from the job alone.
struct PrintedPages {
  TextPage report;
  AlignmentGraph graph;
  std::vector<TextPage> history;  // after the graph; none for a job of one pass
};

// The job's pages: the report and the graph of one computation of its results, and the
// history pages given.
PrintedPages PagesOfJob(const AlignmentJob& job, std::vector<TextPage> history = {});

// Sends the pages through the print: the report page, then the graph, then the history
// pages when there are any.
void SendPages(PrinterJob& print, const PrintedPages& pages);

// The whole print of the job through printer and without any window: for printing where
// there is no terminal. Raises PrinterFault at the failing byte or at the close; the port
// is then closed and the part page taken back where the destination can.
void PrintJobReport(PrinterPort& printer, const AlignmentJob& job, const std::vector<TextPage>& history = {});

}  // namespace korva
