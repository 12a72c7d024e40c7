#pragma once
// One print through a port: the print owns what goes out for it, its report page, the
// job's graph and its pages of text. The port is opened by the first thing sent and closed
// when the print finishes. A byte the printer refuses raises PrinterFault at that byte:
// 27 out of paper, 57 I/O error, 24 time-out; so does a refused page or graph.
#include <vector>

#include "printer/alignment_graph.h"
#include "printer/printer_port.h"
#include "printer/text_page.h"

namespace korva {

// Ended without Finish (a fault, a transfer of control), the print is abandoned
// (PrinterPort::Abandon).
class PrinterJob {
 public:
  explicit PrinterJob(PrinterPort& port) : port_(port) {}
  ~PrinterJob();
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  // Hands the print its report page: a printer of bytes is sent its bytes one at a time,
  // up to the first it refuses (PrinterPort::Report).
  void Report(const TextPage& page);
  // Hands the print the job's graph, for the destinations that draw it.
  void Graph(const AlignmentGraph& graph);
  // Hands it pages of text to follow the graph, the same way.
  void Pages(const std::vector<TextPage>& pages);

  // Ends the print: closes the port, raising the fault it reports (a spooler that failed,
  // a file that could not be written). Anything sent after it opens the port for another
  // print.
  void Finish();
  // Ends a print that will not be finished: the port takes back what it can of the page.
  void Abandon();

 private:
  // The port, opened for the print if it is not open yet; raises the fault of an opening
  // that fails.
  PrinterPort& OpenPort();

  PrinterPort& port_;
  bool open_ = false;
};

}  // namespace korva
