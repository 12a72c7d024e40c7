// A printed page made line by line (column count, automatic line ends, tabs), and the
// print that sends it: the printer's faults raised at the byte that failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/fault.h"
#include "printer/escp_page.h"
#include "printer/printer_port.h"
#include "report/page_lines.h"
#include "report/printer_job.h"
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

// A page whose line holds n letters, not yet ended.
PageLines ColumnAt(int n) {
  PageLines page;
  page.Write(std::string(static_cast<std::size_t>(n), 'x'));
  return page;
}

// The column the line has reached, by the blanks a tab to the last column adds after a
// mark that takes none.
int Column(PageLines page) {
  page.Write("\x01");
  page.Tab(kPrinterLineWidth);
  page.EndLine();
  const std::string& line = page.Lines().back();
  return kPrinterLineWidth - 1 - static_cast<int>(line.size() - line.rfind('\x01') - 1);
}

TEST(PageLinesTest, OnlyPrintableBytesTakeAColumn) {
  PageLines page;
  page.Write(std::string("\x1B" "t" "\x01" "\x0C" "\xC4" "A", 6));
  page.Tab(10);
  page.Write("|");
  page.EndLine();
  // t, the box line and A take three columns: six blanks reach column 10.
  EXPECT_EQ(page.Lines(), TextPage{std::string("\x1Bt\x01\x0C\xC4" "A      |", 13)});
}

TEST(PageLinesTest, LineEndsBeforeATextThatDoesNotFitAndAtColumn80) {
  struct Case {
    int column;
    std::size_t length;
    TextPage lines;  // the lines ended, the start's letters included
    int columnAfter;
  };
  const std::string x10(10, 'x');
  const Case cases[] = {
      // Exactly filling the line: no line end first, the automatic one after.
      {70, 10, {std::string(80, 'x')}, 0},
      // One too many: the text goes on the next line.
      {71, 10, {std::string(71, 'x')}, 10},
      // Longer than a line: no line end first, the line breaks itself at 80.
      {50, 85, {std::string(80, 'x')}, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " + " + std::to_string(c.length));
    PageLines page = ColumnAt(c.column);
    page.Write(std::string(c.length, 'x'));
    EXPECT_EQ(page.Lines(), c.lines);
    EXPECT_EQ(Column(page), c.columnAfter);
  }
}

TEST(PageLinesTest, TabAddsBlanksOrEndsTheLineFirst) {
  struct Case {
    int column;
    int tab;
    TextPage lines;  // after the tab and a line end
  };
  const Case cases[] = {
      {3, 10, {"xxx      "}},                     // to column 10: 9 bytes precede it
      {9, 10, {"xxxxxxxxx"}},                     // already there
      {12, 10, {"xxxxxxxxxxxx", std::string(9, ' ')}},  // past it: the next line
      {0, 1, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.column) + " tab " + std::to_string(c.tab));
    PageLines page = ColumnAt(c.column);
    page.Tab(c.tab);
    EXPECT_EQ(Column(page), c.tab - 1);
    page.EndLine();
    EXPECT_EQ(page.Lines(), c.lines);
  }
}

// The one serialisation of a page into printer bytes.
TEST(PageLinesTest, APageIsSentAsTheSetUpItsLinesAndAFormFeed) {
  const std::vector<std::uint8_t> bytes = EscpPageBytes({"\xDA\xC4\xBF", "", "  A"});
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "\x1B@\r\n\x1Bt\x01\r\n"
            "\xDA\xC4\xBF\r\n\r\n  A\r\n"
            "\x0C\r\n");
}

// The bytes a printer of bytes is sent for a page of these lines.
std::string BytesOf(const TextPage& page) {
  const std::vector<std::uint8_t> bytes = EscpPageBytes(page);
  return {bytes.begin(), bytes.end()};
}

TEST(PrinterJobTest, EachPrintOpensAndClosesThePort) {
  FakePrinter printer;
  PrinterJob print(printer);
  print.Report({"ABC"});
  print.Finish();
  EXPECT_EQ(printer.opens, 1);
  EXPECT_EQ(printer.closes, 1);
  EXPECT_FALSE(printer.isOpen);
  print.Report({"D"});  // another print through the same job
  print.Finish();
  EXPECT_EQ(printer.pages, (std::vector<std::string>{BytesOf({"ABC"}), BytesOf({"D"})}));
  EXPECT_EQ(printer.opens, 2);
}

TEST(PrinterJobTest, EachFaultStopsAtItsByteWithItsNumber) {
  const std::pair<PrinterStatus, int> faults[] = {
      {PrinterStatus::OutOfPaper, 27}, {PrinterStatus::IOError, 57}, {PrinterStatus::TimeOut, 24}};
  for (const auto& [status, number] : faults) {
    FakePrinter failing;
    failing.FailAfter(11, status);
    PrinterJob print(failing);
    EXPECT_EQ(FaultOf([&print] { print.Report({"ABCDEF"}); }), number);
    EXPECT_EQ(failing.pages.back(), BytesOf({"ABCDEF"}).substr(0, 11));  // the set-up and "AB"
    print.Abandon();
    EXPECT_FALSE(failing.isOpen);
  }
  FakePrinter noGraph;
  noGraph.graphStatus = PrinterStatus::IOError;
  PrinterJob print(noGraph);
  EXPECT_EQ(FaultOf([&print] { print.Graph(AlignmentGraph{}); }), 57);
}

TEST(PrinterJobTest, NoPrinterToOpenIsATimeOutOnTheFirstByte) {
  FakePrinter printer;
  printer.openStatus = PrinterStatus::TimeOut;
  PrinterJob print(printer);
  EXPECT_EQ(FaultOf([&print] { print.Report({}); }), 24);
  EXPECT_EQ(printer.closes, 1);  // the half-open port is let go
}

TEST(PrinterJobTest, AFaultReportedOnClosingIsRaisedByFinish) {
  FakePrinter printer;
  printer.closeStatus = PrinterStatus::IOError;  // a spooler that exited non-zero
  PrinterJob print(printer);
  print.Report({""});
  EXPECT_EQ(FaultOf([&print] { print.Finish(); }), 57);
  EXPECT_EQ(FaultOf([&print] { print.Finish(); }), 0);  // nothing open any more: nothing to report
}

// A print left without Finish (a fault passing through) is abandoned, its port closed.
TEST(PrinterJobTest, APrintLeftUnfinishedIsAbandoned) {
  FakePrinter printer;
  {
    PrinterJob print(printer);
    print.Report({"part"});
  }
  EXPECT_FALSE(printer.isOpen);
  EXPECT_EQ(printer.closes, 1);
}

}  // namespace
}  // namespace korva::test
