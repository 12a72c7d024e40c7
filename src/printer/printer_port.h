#pragma once
// Where the printed pages go. Each confirmed print opens the port, hands it the report page
// (a printer of bytes takes it one byte at a time), the graph and the pages of text, and
// closes it; every step answers with the printer's status.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printer/alignment_graph.h"
#include "printer/text_page.h"

namespace korva {

enum class PrinterStatus { Ok, OutOfPaper, IOError, TimeOut };

// What the print window tells the user about a destination.
enum class DestinationKind {
  Forms,     // a printer of ESC/P bytes on paper set to its top of form (a device, a spooler command)
  Spooler,   // CUPS, which sets its pages itself
  File,      // a plain file or a PDF, which the window names once the print is in it
  NotSetUp,  // none: --printer names none and the system has neither a device nor CUPS
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual PrinterStatus Open() = 0;
  // One printer byte: what a printer of bytes is sent.
  virtual PrinterStatus Send(std::uint8_t byte) = 0;
  // The report page of the print under way (between Open and Close). A printer of bytes
  // is sent it as its bytes (printer/escp_page.h) one at a time, up to the first it
  // refuses, whose status is the answer; a destination that draws pages takes its lines.
  virtual PrinterStatus Report(const TextPage& page);
  // The job's alignment graph for the print under way (between Open and Close). Only
  // destinations that draw pages show it; a printer of bytes has nothing to do with it.
  virtual PrinterStatus Graph(const AlignmentGraph& graph) {
    (void)graph;
    return PrinterStatus::Ok;
  }
  // Pages of text that follow the graph in the print under way (the history page). Only
  // destinations that draw pages show them.
  virtual PrinterStatus Pages(const std::vector<TextPage>& pages) {
    (void)pages;
    return PrinterStatus::Ok;
  }
  // Ends the page job (flushes a file, waits for a spooler). Safe to call after a fault.
  virtual PrinterStatus Close() = 0;
  // Ends a print that will not be finished (a fault, a transfer of control): a destination
  // that can take the part page back does so; the others close as Close does.
  virtual void Abandon() { (void)Close(); }
  // One line for stderr once the run is over and the terminal given back, or empty.
  virtual std::string EndOfRunNote() const { return {}; }
  // Asked again at each print: the default destination may appear or go away.
  virtual DestinationKind Destination() { return DestinationKind::Forms; }
  // The destination as the print notes of a job file name it: the path, "|COMMAND",
  // "cups" or "cups:NAME", "(default)".
  virtual std::string Name() const = 0;
};

}  // namespace korva
