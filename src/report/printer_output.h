#pragma once
// The printer output layer the report is written through: text items, tabs to a column
// and line ends on an 80-column line, each byte sent to the printer at once. The port is
// opened by the first byte of a print and closed by FinishPrinterJob. A byte the printer
// refuses raises PrinterFault: 27 out of paper, 57 I/O error, 24 time-out.
#include <string>

#include "printer/alignment_graph.h"

namespace korva {

constexpr int kPrinterLineWidth = 80;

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

// Ends the print: closes the port, raising the fault it reports (a spooler that failed,
// a file that could not be written).
void FinishPrinterJob();
// Closes the port after a fault, whatever it answers.
void AbandonPrinterJob();

}  // namespace korva
