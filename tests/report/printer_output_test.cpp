// The printer output layer: column count, automatic line ends, tabs, and the printer's
// faults raised as run-time errors at the byte that failed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "job/fault.h"
#include "job/program_state.h"
#include "printer/printer_port.h"
#include "report/printer_output.h"
#include "support/fake_printer.h"

namespace korva::test {
namespace {

// The number of the printer fault f raises, 0 for none.
template <typename F>
int FaultOf(F f) {
  try {
    f();
  } catch (const PrinterFault& fault) {
    return fault.number();
  }
  return 0;
}

class PrinterOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramParts();
    job.emplace(printer);
  }
  void TearDown() override {
    job.reset();
    ResetProgramParts();
  }
  // Brings the column count to n with letters, on a fresh line.
  static void ColumnAt(int n) {
    PrinterEndLine();
    PrinterWrite(std::string(static_cast<std::size_t>(n), 'x'));
  }
  std::string Sent() const { return printer.pages.empty() ? "" : printer.pages.back(); }
  // The column count as the printer's bytes show it: a tab to the last column sends one
  // blank for each column still before it, and no line end. Leaves the count at 79.
  int Column() {
    const std::size_t before = printer.sent;
    PrinterTab(kPrinterLineWidth);
    const std::size_t blanks = printer.sent - before;
    EXPECT_EQ(Sent().substr(Sent().size() - blanks), std::string(blanks, ' '));
    return kPrinterLineWidth - 1 - static_cast<int>(blanks);
  }
  FakePrinter printer;
  std::optional<PrinterJob> job;  // the print under way, to the test printer
};

TEST_F(PrinterOutputTest, OnlyPrintableBytesTakeAColumn) {
  PrinterWrite(std::string("\x1B" "t" "\x01" "\x0C" "\xC4" "A", 6));
  EXPECT_EQ(Sent(), std::string("\x1Bt\x01\x0C\xC4" "A", 6));
  EXPECT_EQ(Column(), 3);  // t, the box line and A
  PrinterEndLine();
  EXPECT_EQ(Sent().substr(Sent().size() - 2), "\r\n");
  EXPECT_EQ(Column(), 0);
}

TEST_F(PrinterOutputTest, LineEndsBeforeATextThatDoesNotFitAndAtColumn80) {
  struct Case {
    int column;
    std::size_t length;
    std::string bytesAfterTheStart;  // x for each letter of the text
    int columnAfter;
  };
  const std::string x10(10, 'x');
  const Case cases[] = {
      // Exactly filling the line: no line end first, the automatic one after.
      {70, 10, x10 + "\r\n", 0},
      // One too many: the text goes on the next line.
      {71, 10, "\r\n" + x10, 10},
      // Longer than a line: no line end first, the line breaks itself at 80.
      {50, 85, std::string(30, 'x') + "\r\n" + std::string(55, 'x'), 55},
  };
  for (const Case& c : cases) {
    ColumnAt(c.column);
    const std::size_t before = Sent().size();
    PrinterWrite(std::string(c.length, 'x'));
    EXPECT_EQ(Sent().substr(before), c.bytesAfterTheStart) << c.column << " + " << c.length;
    EXPECT_EQ(Column(), c.columnAfter) << c.column << " + " << c.length;
  }
}

TEST_F(PrinterOutputTest, TabSendsBlanksOrEndsTheLineFirst) {
  struct Case {
    int column;
    int tab;
    std::string bytes;
  };
  const Case cases[] = {
      {3, 10, std::string(6, ' ')},           // to column 10: 9 bytes precede it
      {9, 10, ""},                            // already there
      {12, 10, "\r\n" + std::string(9, ' ')}, // past it: the next line
      {0, 1, ""},
  };
  for (const Case& c : cases) {
    ColumnAt(c.column);
    const std::size_t before = Sent().size();
    PrinterTab(c.tab);
    EXPECT_EQ(Sent().substr(before), c.bytes) << "at " << c.column << " tab " << c.tab;
    EXPECT_EQ(Column(), c.tab - 1) << "at " << c.column << " tab " << c.tab;
  }
}

TEST_F(PrinterOutputTest, ColumnCountLivesAcrossPrintsAndEachPrintOpensAndClosesThePort) {
  PrinterWrite("ABC");
  job->Finish();
  EXPECT_EQ(printer.opens, 1);
  EXPECT_EQ(printer.closes, 1);
  EXPECT_FALSE(printer.isOpen);

  PrinterTab(10);  // the head is still at column 4 of the line
  job->Finish();
  ASSERT_EQ(printer.pages.size(), 2u);
  EXPECT_EQ(printer.pages[1], std::string(6, ' '));
  EXPECT_EQ(printer.opens, 2);
}

TEST_F(PrinterOutputTest, EachFaultStopsAtItsByteWithItsNumber) {
  const std::pair<PrinterStatus, int> faults[] = {
      {PrinterStatus::OutOfPaper, 27}, {PrinterStatus::IOError, 57}, {PrinterStatus::TimeOut, 24}};
  for (const auto& [status, number] : faults) {
    FakePrinter failing;
    failing.FailAfter(3, status);
    PrinterJob failingJob(failing);
    ResetProgramParts();
    EXPECT_EQ(FaultOf([] { PrinterWrite("ABCDEF"); }), number);
    EXPECT_EQ(failing.pages.back(), "ABC");
    failingJob.Abandon();
    EXPECT_FALSE(failing.isOpen);
  }
}

TEST_F(PrinterOutputTest, NoPrinterToOpenIsATimeOutOnTheFirstByte) {
  printer.openStatus = PrinterStatus::TimeOut;
  EXPECT_EQ(FaultOf([] { PrinterWrite("\x1B"); }), 24);
  EXPECT_EQ(printer.closes, 1);  // the half-open port is let go

  job.reset();  // no print under way
  ResetProgramParts();
  EXPECT_EQ(FaultOf(PrinterEndLine), 24);
}

TEST_F(PrinterOutputTest, AFaultReportedOnClosingIsRaisedByFinish) {
  printer.closeStatus = PrinterStatus::IOError;  // a spooler that exited non-zero
  PrinterEndLine();
  EXPECT_EQ(FaultOf([this] { job->Finish(); }), 57);
  EXPECT_EQ(FaultOf([this] { job->Finish(); }), 0);  // nothing open any more: nothing to report
}

}  // namespace
}  // namespace korva::test
