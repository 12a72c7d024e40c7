// A plain file as the printer: each print appends a page; a file that cannot be made is
// an I/O error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "printer/printer_file.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

void PrintText(PrinterPort& port, const std::string& text) {
  ASSERT_EQ(port.Open(), PrinterStatus::Ok);
  for (char ch : text) ASSERT_EQ(port.Send(static_cast<std::uint8_t>(ch)), PrinterStatus::Ok);
  ASSERT_EQ(port.Close(), PrinterStatus::Ok);
}

TEST(PrinterFileTest, EachPrintAppendsItsPage) {
  ScratchFolder folder;
  const std::string path = folder / "report.prn";
  FilePrinterPort port(path);
  PrintText(port, std::string("page one\x0C\r\n", 11));
  PrintText(port, std::string("page two\x0C\r\n", 11));
  EXPECT_EQ(ReadWholeFile(path), std::string("page one\x0C\r\npage two\x0C\r\n", 22));

  FilePrinterPort later(path);  // another run goes on after what is there
  PrintText(later, "3");
  EXPECT_EQ(ReadWholeFile(path).size(), 23u);
}

// A print that fails part way (here at the file-size limit, as a full disk would) or is
// given up is cut back off: the file holds the whole pages before it and nothing more.
TEST(PrinterFileTest, AnAbandonedPrintLeavesNoPartPage) {
  ScratchFolder folder;
  const std::string path = folder / "report.prn";
  const std::string earlier = std::string("earlier page\x0C\r\n", 15);
  std::ofstream(path, std::ios::binary) << earlier;
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{earlier.size() + 10, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
    FilePrinterPort port(path);
    if (port.Open() != PrinterStatus::Ok) _exit(5);
    for (char ch : std::string(40, 'x'))
      if (port.Send(static_cast<std::uint8_t>(ch)) != PrinterStatus::Ok) _exit(7);
    // The page goes out whole when the print closes: that is where the limit stops it.
    if (port.Close() != PrinterStatus::OutOfPaper) _exit(6);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadWholeFile(path), earlier);

  // Given up with no fault (a transfer of control mid-page): the same.
  FilePrinterPort port(path);
  ASSERT_EQ(port.Open(), PrinterStatus::Ok);
  for (char ch : std::string("half a page")) ASSERT_EQ(port.Send(static_cast<std::uint8_t>(ch)), PrinterStatus::Ok);
  port.Abandon();
  EXPECT_EQ(ReadWholeFile(path), earlier);
  PrintText(port, "next");  // the port prints on as before
  EXPECT_EQ(ReadWholeFile(path), earlier + "next");
}

// A print that fails into a file that was not there, or is given up, leaves no file.
TEST(PrinterFileTest, AFailedPrintToANewFileLeavesNoFile) {
  ScratchFolder folder;
  const std::string path = folder / "new.prn";
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{10, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
    FilePrinterPort port(path);
    if (port.Open() != PrinterStatus::Ok) _exit(5);
    for (char ch : std::string(40, 'x'))
      if (port.Send(static_cast<std::uint8_t>(ch)) != PrinterStatus::Ok) _exit(7);
    _exit(port.Close() == PrinterStatus::OutOfPaper ? 0 : 6);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(std::filesystem::exists(path));

  FilePrinterPort port(path);
  ASSERT_EQ(port.Open(), PrinterStatus::Ok);
  ASSERT_EQ(port.Send('x'), PrinterStatus::Ok);
  port.Abandon();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PrinterFileTest, FilesThatCannotBeWritten) {
  ScratchFolder folder;
  std::ofstream(folder / "plain") << "a plain file";
  std::vector<std::pair<const char*, std::string>> paths = {
      {"in a folder that is missing", folder / "missing/report.prn"},
      {"a folder", folder.path().string()},
      {"under a plain file", folder / "plain/report.prn"},
  };
  // Permissions do not stop root, whom CI runs as; the cases above stop anyone.
  if (geteuid() != 0) {
    std::filesystem::create_directory(folder / "locked");
    std::filesystem::permissions(folder / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    paths.emplace_back("in a folder without write permission", folder / "locked/report.prn");
  }
  for (const auto& [what, path] : paths) {
    SCOPED_TRACE(what);
    FilePrinterPort port(path);
    EXPECT_EQ(port.Open(), PrinterStatus::IOError);
    EXPECT_EQ(port.Send('x'), PrinterStatus::IOError);
    EXPECT_EQ(port.Close(), PrinterStatus::Ok);
  }
  EXPECT_EQ(ReadWholeFile(folder / "plain"), "a plain file");
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

TEST(PrinterFileTest, TwoProgramsPrintingToOneFileNeverMixTheirPages) {
  ScratchFolder folder;
  const std::string path = folder / "shared.prn";
  const std::string pages[] = {std::string(3000, 'A'), std::string(3000, 'B')};
  pid_t children[2];
  for (int i = 0; i < 2; ++i) {
    children[i] = fork();
    if (children[i] == 0) {
      FilePrinterPort port(path);
      bool ok = port.Open() == PrinterStatus::Ok;
      for (char ch : pages[i]) ok = ok && port.Send(static_cast<std::uint8_t>(ch)) == PrinterStatus::Ok;
      ok = port.Close() == PrinterStatus::Ok && ok;
      _exit(ok ? 0 : 3);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string file = ReadWholeFile(path);
  EXPECT_TRUE(file == pages[0] + pages[1] || file == pages[1] + pages[0]) << file.substr(0, 80) << "...";
}

TEST(PrinterFileTest, AFileLockedForLongerThanTheDeadlineIsATimeOut) {
  ScratchFolder folder;
  const std::string path = folder / "held.prn";
  const int holder = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  FilePrinterPort port(path, 100);
  EXPECT_EQ(port.Open(), PrinterStatus::TimeOut);
  EXPECT_EQ(port.Close(), PrinterStatus::Ok);
  close(holder);  // given back: the next print goes out
  PrintText(port, "page");
  EXPECT_EQ(ReadWholeFile(path), "page");
}

}  // namespace
}  // namespace korva::test
