// The CUPS destination without a scheduler of its own: one that is not there is not
// reachable at once, one that takes the connection and never answers is a time-out at the
// deadline, not at libcups' own minute. The e2e test prints through a real scheduler.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "printer/printer_cups.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

PrinterStatus PrintPage(PrinterPort& port) {
  EXPECT_EQ(port.Open(), PrinterStatus::Ok);
  EXPECT_EQ(port.Report({"report"}), PrinterStatus::Ok);
  EXPECT_EQ(port.Graph(AlignmentGraph{}), PrinterStatus::Ok);
  return port.Close();
}

// A Unix socket that takes connections into its backlog and never reads them.
class SilentScheduler {
 public:
  explicit SilentScheduler(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(fd_, 16), 0);
  }
  ~SilentScheduler() { close(fd_); }
  SilentScheduler(const SilentScheduler&) = delete;
  SilentScheduler& operator=(const SilentScheduler&) = delete;

 private:
  int fd_;
};

double SecondsOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(PrinterCupsTest, NoSchedulerIsNotReachableAndSaysWhere) {
  ScratchFolder folder;
  const std::string server = folder / "no-scheduler.sock";
  CupsPrinterPort port("office", kPaperLetter, kPrinterByteTimeoutMs, server);
  EXPECT_EQ(port.EndOfRunNote(), "");
  EXPECT_EQ(PrintPage(port), PrinterStatus::TimeOut);
  EXPECT_EQ(PrintPage(port), PrinterStatus::TimeOut);
  EXPECT_EQ(port.EndOfRunNote(),
            "korva: CUPS destination office: 2 print(s) failed, the last because no scheduler at " + server);
  EXPECT_FALSE(CupsHasDefaultDestination(kPrinterByteTimeoutMs, server));
  EXPECT_EQ(port.Report({"report"}), PrinterStatus::IOError);  // no print under way
  EXPECT_EQ(port.Graph(AlignmentGraph{}), PrinterStatus::IOError);
  EXPECT_EQ(port.Close(), PrinterStatus::Ok);
}

TEST(PrinterCupsTest, ASchedulerThatNeverAnswersIsATimeOutAtTheDeadline) {
  ScratchFolder folder;
  const std::string server = folder / "silent.sock";
  SilentScheduler silent(server);
  for (const std::string destination : {"office", ""}) {
    CupsPrinterPort port(destination, kPaperA4, 300, server);
    PrinterStatus status = PrinterStatus::Ok;
    // Generous against a busy machine, far below libcups' own minute.
    EXPECT_LT(SecondsOf([&] { status = PrintPage(port); }), 5);
    EXPECT_EQ(status, PrinterStatus::TimeOut);
    EXPECT_NE(port.EndOfRunNote().find("did not answer within"), std::string::npos) << port.EndOfRunNote();
  }
  bool hasDefault = true;
  EXPECT_LT(SecondsOf([&] { hasDefault = CupsHasDefaultDestination(300, server); }), 5);
  EXPECT_FALSE(hasDefault);
}

}  // namespace
}  // namespace korva::test
