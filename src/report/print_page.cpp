#include "report/print_page.h"

#include <utility>

#include "report/report_graph.h"
#include "report/report_page.h"

namespace korva {

PrintedPages PagesOfJob(const AlignmentJob& job, std::vector<TextPage> history) {
  // The pass's results as its computation left them in the job: printing computes nothing.
  return {ReportPage(job, job.results), ReportGraph(job, job.results), std::move(history)};
}

void SendPages(PrinterJob& print, const PrintedPages& pages) {
  print.Report(pages.report);
  print.Graph(pages.graph);  // a page of its own where the destination draws it
  if (!pages.history.empty()) print.Pages(pages.history);
}

void PrintJobReport(PrinterPort& printer, const AlignmentJob& job, const std::vector<TextPage>& history) {
  PrinterJob print(printer);
  SendPages(print, PagesOfJob(job, history));
  print.Finish();
}

}  // namespace korva
