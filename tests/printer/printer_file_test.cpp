// A plain file as the printer: each print appends a page; a file that cannot be made is
// an I/O error.
#include <gtest/gtest.h>
#include <unistd.h>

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
