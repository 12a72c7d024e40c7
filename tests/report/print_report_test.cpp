// The print window and the print flow: the question, the replies, the wait messages, the
// screen given back, repeated prints, and printer faults that keep the job.
#include <gtest/gtest.h>

#include <string>

#include "job/fault.h"
#include "job/job_keeper.h"
#include "printer/whole_print_port.h"
#include "report/print_handler.h"
#include "report/print_page.h"
#include "report_fixture.h"

namespace korva::test {
namespace {

class PrintReportTest : public ReportTest {
 protected:
  // Runs look() at the first wait for a key the script has not given, then types keys.
  void AtFirstWait(const std::function<void()>& look, const std::string& keys) {
    console.onExhausted = [this, look, keys] {
      look();
      console.Type(keys);
      console.onExhausted = nullptr;
    };
  }
};

TEST_F(PrintReportTest, WindowAsksAtRow11Column35) {
  std::string picture;
  AtFirstWait(
      [&] {
        picture = Picture(5, 1, 11, 40);
        EXPECT_EQ(Screen().cursorRow, 11);
        EXPECT_EQ(Screen().cursorCol, 37);  // after the prompt in columns 35 and 36
        EXPECT_EQ(AttrAt(5, 15), MakeAttr(15, 1));   // caption
        EXPECT_EQ(AttrAt(6, 1), MakeAttr(14, 2));    // frame
        EXPECT_EQ(AttrAt(11, 35), MakeAttr(15, 1));  // prompt in the window's colours
      },
      "n\r");
  PrintReport(Printing(printer));
  EXPECT_EQ(picture, R"(╓───────────[ PRINT WINDOW ]───────────╖
║                                      ║
║   Check that the printer is on and   ║
║   has been set to the top of the     ║
║   form.                              ║
║                                      ║
║   Continue with printing (Y/N)  ?    ║
║                                      ║
║   Press 'Y' to begin printing.       ║
║                                      ║
╙──────────────────────────────────────╜)");
}

// Only a printer of forms is asked to be set to the top of the form; a print to a file or
// PDF ends with the window naming it; with no printer set up the window says so, and how
// to name one, and nothing is tried.
TEST_F(PrintReportTest, TheWindowSaysWhereThePrintGoes) {
  const auto window = [&] { return Picture(5, 1, 11, 40); };
  std::string spooler, file, printed, none;
  printer.destination = DestinationKind::Spooler;
  AtFirstWait([&] { spooler = window(); }, "n\r");
  PrintReport(Printing(printer));
  printer.destination = DestinationKind::File;
  AtFirstWait([&] { file = window(); }, "y\r");
  PrintReport(Printing(printer));
  EXPECT_EQ(printer.pages.size(), 1u);
  EXPECT_GE(console.pausedMs, 1000);  // long enough to read
  Screen() = console.lastShown;       // the window as the print ended
  printed = window();
  printer.destination = DestinationKind::NotSetUp;
  AtFirstWait([&] { none = window(); }, "x");
  PrintReport(Printing(printer));
  EXPECT_EQ(printer.opens, 1);  // the file's print only
  EXPECT_EQ(WindowLevel(), 0);
  EXPECT_EQ(spooler, R"(╓───────────[ PRINT WINDOW ]───────────╖
║                                      ║
║   Check that the printer is on.      ║
║                                      ║
║                                      ║
║                                      ║
║   Continue with printing (Y/N)  ?    ║
║                                      ║
║   Press 'Y' to begin printing.       ║
║                                      ║
╙──────────────────────────────────────╜)");
  EXPECT_EQ(file, R"(╓───────────[ PRINT WINDOW ]───────────╖
║                                      ║
║                                      ║
║                                      ║
║                                      ║
║                                      ║
║   Continue with printing (Y/N)  ?    ║
║                                      ║
║   Press 'Y' to begin printing.       ║
║                                      ║
╙──────────────────────────────────────╜)");
  EXPECT_EQ(printed, R"(╓───────────[ PRINT WINDOW ]───────────╖
║                                      ║
║                PRINTED               ║
║                                      ║
║                                      ║
║                                      ║
║                                      ║
║                                      ║
║            to test printer           ║
║                                      ║
╙──────────────────────────────────────╜)");
  EXPECT_EQ(none, R"(╓───────────[ PRINT WINDOW ]───────────╖
║                                      ║
║   no printer is set up:              ║
║   use --printer DEST                 ║
║                                      ║
║                                      ║
║   Press any key to continue.         ║
║                                      ║
║                                      ║
║                                      ║
╙──────────────────────────────────────╜)");
}

TEST_F(PrintReportTest, OnlyYOrLowerYPrints) {
  const std::pair<std::string, bool> replies[] = {
      {"Y", true},     {"y", true},    {"  \ty", true}, {"y,anything", true}, {"\"y\"", true},
      {"yes", false},  {"N", false},   {"", false},     {"y ", false},        {"Yy", false},
  };
  for (const auto& [reply, prints] : replies) {
    const std::size_t pages = printer.pages.size();
    Print(reply);
    EXPECT_EQ(printer.pages.size(), pages + (prints ? 1 : 0)) << "'" << reply << "'";
    EXPECT_EQ(program.state.printConfirmed, prints ? 1 : 0) << "'" << reply << "'";
    EXPECT_EQ(WindowLevel(), 0);
  }
}

TEST_F(PrintReportTest, WaitMessagesAreShownBeforeTheFirstByte) {
  std::string shown;
  printer.onSend = [&](std::size_t sent) {
    if (sent != 0) return;
    // What the terminal shows, not only the grid: the screen was flushed.
    ScreenImage saved = Screen();
    Screen() = console.lastShown;
    shown = Picture(5, 1, 11, 40);
    Screen() = saved;
  };
  Print("y");
  EXPECT_EQ(shown, R"(╓───────────[ PRINT WINDOW ]───────────╖
║                                      ║
║              PLEASE WAIT             ║
║                                      ║
║              PRINTING...             ║
║                                      ║
║                                      ║
║                                      ║
║                                      ║
║                                      ║
╙──────────────────────────────────────╜)");
}

TEST_F(PrintReportTest, ScreenComesBackExactlyWhateverTheReply) {
  KnownJob(1);
  for (const char* reply : {"y", "n"}) {
    PatternScreen();
    ShowCursor(false);
    SetPrintColours(7, 1, 1);
    const ScreenState before = ScreenState::Capture();
    Print(reply);
    EXPECT_EQ(ScreenState::Capture(), before) << reply;
  }
}

TEST_F(PrintReportTest, TwoPrintsSendTwoIdenticalPagesFromColumnZero) {
  KnownJob(2);
  const std::string first = Print();
  // A print between them of another page changes nothing in the next.
  {
    PrinterJob between(printer);
    between.Report({"   "});
    between.Finish();
  }
  EXPECT_EQ(printer.pages.back(), "\x1B@\r\n\x1Bt\x01\r\n   \r\n\x0C\r\n");
  const std::string second = Print();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.substr(0, 9), "\x1B@\r\n\x1Bt\x01\r\n");
  EXPECT_EQ(first.substr(first.size() - 3), "\x0C\r\n");
  EXPECT_EQ(printer.opens, 3);  // the two prints and the tab between them
  EXPECT_EQ(printer.closes, 3);
}

TEST_F(PrintReportTest, F7HandlerIsThePrintFlow) {
  console.Type("y\r");
  PrintHandler(Printing(printer));
  EXPECT_EQ(printer.pages.size(), 1u);
}

// Without a terminal the job prints the same page and graph, and nothing is drawn; a
// fault is raised to the caller with the port let go.
TEST_F(PrintReportTest, AJobPrintsWithoutAWindowAsF7PrintsIt) {
  KnownJob(1);
  const std::string throughF7 = Print();
  const ScreenState before = ScreenState::Capture();
  const int shown = console.shows;
  PrintJobReport(printer, program.state.job);
  ASSERT_EQ(printer.pages.size(), 2u);
  EXPECT_EQ(printer.pages[1], throughF7);
  ASSERT_EQ(printer.graphs.size(), 2u);
  EXPECT_EQ(printer.graphs[1].company, printer.graphs[0].company);
  EXPECT_EQ(ScreenState::Capture(), before);
  EXPECT_EQ(console.shows, shown);
  EXPECT_FALSE(printer.isOpen);

  printer.FailAfter(printer.sent + 20, PrinterStatus::OutOfPaper);
  try {
    PrintJobReport(printer, program.state.job);
    ADD_FAILURE() << "no fault";
  } catch (const PrinterFault& fault) {
    EXPECT_EQ(fault.number(), 27);
  }
  EXPECT_FALSE(printer.isOpen);
}

// F7 hands the destination the history pages of the job's keeper after the graph; the
// page's bytes are the same with them or without.
TEST_F(PrintReportTest, F7AddsTheKeptJobsHistoryPages) {
  struct HistoryKeeper : JobKeeper {
    void FieldStored(const AlignmentJob&) override {}
    void PassComplete(const AlignmentJob&) override {}
    void PrintEnded(int) override {}
    void JobEmptied(AlignmentJob&) override {}
    std::vector<std::vector<std::string>> PassHistoryPages() const override { return {{"one", "page"}, {"two"}}; }
  } keeper;
  KnownJob(1);
  const std::string without = Print();
  EXPECT_TRUE(printer.textPages.empty());
  program.keeper = &keeper;
  EXPECT_EQ(Print(), without);
  EXPECT_EQ(printer.textPages, (std::vector<TextPage>{{"one", "page"}, {"two"}}));
}

// A destination that draws pages (the PDF file, CUPS: a WholePrintPort) is handed F7's
// report page as its lines, from the top of form below the lines a printer's set-up
// takes, the lines a printer of bytes is sent; then the graph and the history pages.
TEST_F(PrintReportTest, ADestinationThatDrawsPagesGetsTheReportPagesLines) {
  class DrawnPrints : public WholePrintPort {
   public:
    std::string Name() const override { return "drawn"; }
    DestinationKind Destination() override { return DestinationKind::File; }
    std::vector<PdfPrint> prints;

   protected:
    PrinterStatus Deliver(PdfPrint print) override {
      prints.push_back(std::move(print));
      return PrinterStatus::Ok;
    }
  } drawn;
  struct HistoryKeeper : JobKeeper {
    void FieldStored(const AlignmentJob&) override {}
    void PassComplete(const AlignmentJob&) override {}
    void PrintEnded(int) override {}
    void JobEmptied(AlignmentJob&) override {}
    std::vector<std::vector<std::string>> PassHistoryPages() const override { return {{"one", "page"}}; }
  } keeper;
  KnownJob(1);
  const std::vector<std::string> printed = Lines(Print());
  program.keeper = &keeper;
  PrintTo(drawn);
  ASSERT_EQ(drawn.prints.size(), 1u);
  const PdfPrint& print = drawn.prints[0];
  ASSERT_TRUE(print.report.has_value());
  // The printed bytes' lines less the set-up's two and the form feed's.
  std::vector<std::string> expected{"", ""};
  expected.insert(expected.end(), printed.begin() + 2, printed.end() - 1);
  std::vector<std::string> lines;
  for (const std::string& line : *print.report) lines.push_back(Cp437ToUtf8(line));
  EXPECT_EQ(lines, expected);
  ASSERT_TRUE(print.graph.has_value());
  EXPECT_EQ(print.graph->company, "Northfield Paper Mill");
  EXPECT_EQ(print.pages, (std::vector<TextPage>{{"one", "page"}}));
}

// A printer fault: the error window shows its number, then the result screen is back
// with the job as it was; after the printer is seen to, F7 prints the whole page.
TEST_F(PrintReportTest, PrinterFaultShowsItsNumberAndKeepsItsJob) {
  const std::pair<PrinterStatus, std::string> faults[] = {
      {PrinterStatus::OutOfPaper, "An Error of Type  27"},
      {PrinterStatus::IOError, "An Error of Type  57"},
      {PrinterStatus::TimeOut, "An Error of Type  24"},
  };
  KnownJob(1);
  const std::string wholePage = Print();
  for (const auto& [status, message] : faults) {
    printer = FakePrinter{};
    printer.FailAfter(100, status);
    PatternScreen();
    const ScreenState before = ScreenState::Capture();
    std::string errorLine;
    std::string caption;
    AtFirstWait(
        [&] {
          errorLine = Span(6, 12, 20);
          caption = Span(5, 29, 22);
          EXPECT_EQ(WindowLevel(), 2);  // over the print window
        },
        " ");
    Print("Y");
    EXPECT_EQ(errorLine, message);
    EXPECT_EQ(caption, " Program Error Window ");
    EXPECT_EQ(printer.pages.back().size(), 100u);  // stopped at the failing byte
    EXPECT_FALSE(printer.isOpen);
    EXPECT_EQ(WindowLevel(), 0);
    EXPECT_EQ(ScreenState::Capture(), before);
    EXPECT_EQ(program.state.job.company, "Northfield Paper Mill");
    EXPECT_EQ(program.state.job.results.vertical.frontFootMove.value, 9.2);

    printer.failAt.reset();
    EXPECT_EQ(Print(), wholePage);
  }
}

TEST_F(PrintReportTest, KeysTypedWhileThePagePrintsDoNotCloseTheErrorWindow) {
  KnownJob(1);
  printer.FailAfter(100, PrinterStatus::OutOfPaper);
  printer.onSend = [this](std::size_t sent) {
    if (sent == 20) {
      console.PushTypedAhead(TerminalInput::Char(kKeyEnter));
      console.PushTypedAhead(TerminalInput::Extended(kScanF10));
    }
  };
  std::string errorLine;
  AtFirstWait([&] { errorLine = Span(6, 12, 20); }, " ");
  Print("Y");
  EXPECT_EQ(errorLine, "An Error of Type  27");  // the window waited for a later key
  EXPECT_EQ(console.discarded, 2);
  EXPECT_EQ(WindowLevel(), 0);
}

TEST_F(PrintReportTest, NoPrinterFailsOnTheFirstByteAndASpoolerOrGraphFailureAtTheEnd) {
  std::string errorLine;
  printer.openStatus = PrinterStatus::TimeOut;
  AtFirstWait([&] { errorLine = Span(6, 12, 20); }, " ");
  Print("y");
  EXPECT_EQ(errorLine, "An Error of Type  24");
  EXPECT_EQ(printer.sent, 0u);

  printer.openStatus = PrinterStatus::Ok;
  printer.closeStatus = PrinterStatus::IOError;
  AtFirstWait([&] { errorLine = Span(6, 12, 20); }, " ");
  Print("y");
  EXPECT_EQ(errorLine, "An Error of Type  57");
  EXPECT_EQ(WindowLevel(), 0);

  // A destination that cannot take the graph fails the print as it would a byte.
  printer.closeStatus = PrinterStatus::Ok;
  printer.graphStatus = PrinterStatus::OutOfPaper;
  AtFirstWait([&] { errorLine = Span(6, 12, 20); }, " ");
  Print("y");
  EXPECT_EQ(errorLine, "An Error of Type  27");
  EXPECT_FALSE(printer.isOpen);
  EXPECT_EQ(WindowLevel(), 0);
}

// Any other fault while printing is not the print flow's to handle: it goes on to the
// error trap (which restarts), with the print window closed and the port let go.
TEST_F(PrintReportTest, OtherFaultsLeaveThePrintFlow) {
  printer.onSend = [](std::size_t sent) {
    if (sent == 50) throw ProgramFault(kFaultOverflow);
  };
  console.Type("y\r");
  EXPECT_THROW(PrintReport(Printing(printer)), ProgramFault);
  EXPECT_EQ(WindowLevel(), 0);
  EXPECT_FALSE(printer.isOpen);
}

}  // namespace
}  // namespace korva::test
