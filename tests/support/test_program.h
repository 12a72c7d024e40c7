#pragma once
// The Program of a test, built as main() builds the real one but on test doubles: a
// scripted console, a fixed date (15 March 1990) and no printer until a test names one
// (Printing). The screen is shown on the console for as long as it lives, and it starts
// from the start-up state.
#include <cstdint>
#include <string>
#include <vector>

#include "job/program.h"
#include "printer/printer_port.h"
#include "screen/screen.h"
#include "support/fixed_clock.h"
#include "support/scripted_console.h"

namespace korva::test {

// A printer that is not there: it never answers, so a print to it is a time-out on its
// first byte.
class UnconnectedPrinterPort : public PrinterPort {
 public:
  PrinterStatus Open() override { return PrinterStatus::TimeOut; }
  PrinterStatus Send(std::uint8_t) override { return PrinterStatus::TimeOut; }
  PrinterStatus Close() override { return PrinterStatus::Ok; }
  std::string Name() const override { return "(none)"; }
};

// The program's printer port, passing everything on to the port a test chose.
class ChosenPrinter : public PrinterPort {
 public:
  PrinterStatus Open() override { return to->Open(); }
  PrinterStatus Send(std::uint8_t byte) override { return to->Send(byte); }
  PrinterStatus Report(const TextPage& page) override { return to->Report(page); }
  PrinterStatus Graph(const AlignmentGraph& graph) override { return to->Graph(graph); }
  PrinterStatus Pages(const std::vector<TextPage>& pages) override { return to->Pages(pages); }
  PrinterStatus Close() override { return to->Close(); }
  void Abandon() override { to->Abandon(); }
  std::string EndOfRunNote() const override { return to->EndOfRunNote(); }
  DestinationKind Destination() override { return to->Destination(); }
  std::string Name() const override { return to->Name(); }

  UnconnectedPrinterPort none;
  PrinterPort* to = &none;
};

struct TestProgram {
  TestProgram() { ResetProgram(program); }
  ~TestProgram() { ResetProgram(program); }
  TestProgram(const TestProgram&) = delete;
  TestProgram& operator=(const TestProgram&) = delete;

  // The program, F7 printing through port from now on.
  Program& Printing(PrinterPort& port) {
    chosenPrinter.to = &port;
    return program;
  }

  ScriptedConsole console;
  FixedClock clock{CalendarDate{1990, 3, 15}};
  ChosenPrinter chosenPrinter;
  Program program{{.console = console, .clock = clock, .printer = chosenPrinter}};
  ScreenTerminal terminal{console};
};

}  // namespace korva::test
