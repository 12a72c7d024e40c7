#pragma once
// The printer output layer the report is written through: text items, tabs to a column
// and line ends on an 80-column line, each byte sent at once to the port of the print
// under way (a PrinterJob). The port is opened by the first byte of a print and closed
// when the job finishes. A byte the printer refuses raises PrinterFault: 27 out of paper,
// 57 I/O error, 24 time-out; so does any output while no print is under way, as a printer
// that never answers.
#include <string>
#include <vector>

#include "printer/alignment_graph.h"
#include "printer/printer_port.h"

namespace korva {

constexpr int kPrinterLineWidth = 80;

// One print through a port: the output below goes to it from construction until the job
// finishes or ends. Ended without Finish (a fault, a transfer of control), it abandons the
// print (PrinterPort::Abandon). The column count is not the job's: it lives across prints.
class PrinterJob {
 public:
  explicit PrinterJob(PrinterPort& port);
  ~PrinterJob();
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  // Ends the print: closes the port, raising the fault it reports (a spooler that failed,
  // a file that could not be written). Output after it opens the port for another print.
  void Finish();
  // Ends a print that will not be finished: the port takes back what it can of the page.
  void Abandon();

  // The port, opened for the print if it is not open yet; raises the fault of an opening
  // that fails.
  PrinterPort& OpenPort();

 private:
  PrinterJob* outer_;  // the job this one interrupted, if any
  PrinterPort& port_;
  bool open_ = false;
};

// Sends the bytes; a text of at most 80 bytes that would not fit on the line goes on the
// next one. Each byte of 32 or more takes a column; at 80 columns the line ends itself.
void PrinterWrite(const std::string& text);
// Blanks up to column (1-80), after a line end when the line is past it already.
void PrinterTab(int column);
// Carriage return and line feed.
void PrinterEndLine();

// Hands the print under way the job's graph, for the destinations that draw it; a
// refusal raises PrinterFault as a byte's would.
void PrinterGraph(const AlignmentGraph& graph);
// Hands it pages of text to follow the graph, the same way.
void PrinterPages(const std::vector<TextPage>& pages);

}  // namespace korva
