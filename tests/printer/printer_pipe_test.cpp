// A spooler command as the printer: the page reaches its standard input; a command that
// fails, stops reading or takes too long is a fault, and never the end of the program.
#include <gtest/gtest.h>

#include <sys/time.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "printer/printer_pipe.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

PrinterStatus SendAll(PrinterPort& port, const std::string& text) {
  for (char ch : text) {
    const PrinterStatus status = port.Send(static_cast<std::uint8_t>(ch));
    if (status != PrinterStatus::Ok) return status;
  }
  return PrinterStatus::Ok;
}

TEST(PrinterPipeTest, PageGoesToTheCommandOncePerPrint) {
  ScratchFolder folder;
  const std::string out = folder / "spooled";
  // The user's own command line, shell syntax and all.
  PipePrinterPort port("cat >> '" + out + "'; echo this goes nowhere; echo nor this >&2");
  for (const char* page : {"first page\f\r\n", "second page\f\r\n"}) {
    ASSERT_EQ(port.Open(), PrinterStatus::Ok);
    EXPECT_EQ(SendAll(port, page), PrinterStatus::Ok);
    EXPECT_EQ(port.Close(), PrinterStatus::Ok);
  }
  EXPECT_EQ(ReadWholeFile(out), "first page\f\r\nsecond page\f\r\n");
}

TEST(PrinterPipeTest, FailingCommandsAreIOErrors) {
  for (const char* command : {"cat >/dev/null; exit 3", "no-such-spooler-command-korva", "kill -9 $$"}) {
    PipePrinterPort port(command);
    ASSERT_EQ(port.Open(), PrinterStatus::Ok) << command;
    const PrinterStatus sent = SendAll(port, "page");
    const PrinterStatus closed = port.Close();
    EXPECT_TRUE(sent == PrinterStatus::IOError || closed == PrinterStatus::IOError) << command;
  }
}

TEST(PrinterPipeTest, CommandThatStopsReadingIsAnIOErrorAtTheByte) {
  // The shell closes its input at once and then lives on for a while; however late a
  // loaded machine starts it, the bytes keep coming until the close is seen.
  PipePrinterPort port("exec 0<&-; sleep 1");
  ASSERT_EQ(port.Open(), PrinterStatus::Ok);
  PrinterStatus status = PrinterStatus::Ok;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((status = port.Send('x')) == PrinterStatus::Ok && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(status, PrinterStatus::IOError);  // EPIPE, and SIGPIPE did not end the test
  (void)port.Close();
}

TEST(PrinterPipeTest, CommandThatEndsWithoutReadingTheWholePageIsAnIOErrorEveryTime) {
  // However the command's end and the page's bytes fall in time.
  const std::string page(3000, 'x');
  for (const char* command : {"true", "head -c 10 >/dev/null", "exec 0<&-"}) {
    for (int run = 0; run < 10; ++run) {
      PipePrinterPort port(command);
      ASSERT_EQ(port.Open(), PrinterStatus::Ok);
      const PrinterStatus sent = SendAll(port, page);
      const PrinterStatus closed = port.Close();
      EXPECT_TRUE(sent == PrinterStatus::IOError || closed == PrinterStatus::IOError)
          << command << ", run " << run;
    }
  }
}

extern "C" void IgnoreTick(int) {}

TEST(PrinterPipeTest, TheWaitForTheCommandIsADeadlineWhateverSignalsArrive) {
  struct sigaction tick {}, previous {};
  tick.sa_handler = IgnoreTick;  // no SA_RESTART: every tick interrupts the wait
  sigemptyset(&tick.sa_mask);
  ASSERT_EQ(sigaction(SIGALRM, &tick, &previous), 0);
  const itimerval every20ms{{0, 20000}, {0, 20000}};
  setitimer(ITIMER_REAL, &every20ms, nullptr);

  PipePrinterPort port("cat >/dev/null; sleep 2", 200);
  ASSERT_EQ(port.Open(), PrinterStatus::Ok);
  EXPECT_EQ(SendAll(port, "page"), PrinterStatus::Ok);
  EXPECT_EQ(port.Close(), PrinterStatus::TimeOut);  // not the command's own end, 2 s on

  const itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &previous, nullptr);
}

TEST(PrinterPipeTest, CommandThatTakesNothingOrDoesNotEndTimesOut) {
  // The command sleeps far longer than the close may take even on a loaded machine, so
  // that a close that waited for it could not pass.
  PipePrinterPort port("exec sleep 8", 100);
  ASSERT_EQ(port.Open(), PrinterStatus::Ok);
  std::size_t accepted = 0;
  PrinterStatus status = PrinterStatus::Ok;
  while (accepted < 1'000'000 && (status = port.Send('x')) == PrinterStatus::Ok) ++accepted;
  EXPECT_EQ(status, PrinterStatus::TimeOut);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.Close(), PrinterStatus::TimeOut);  // still asleep: not waited for longer
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

}  // namespace
}  // namespace korva::test
