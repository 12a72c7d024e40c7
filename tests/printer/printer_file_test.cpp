// A plain file as the printer: each print appends a page; a file that cannot be made is
// an I/O error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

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
  FilePrinterPort noFolder(folder / "missing/report.prn");
  EXPECT_EQ(noFolder.Open(), PrinterStatus::IOError);
  EXPECT_EQ(noFolder.Send('x'), PrinterStatus::IOError);
  EXPECT_EQ(noFolder.Close(), PrinterStatus::Ok);

  FilePrinterPort aFolder(folder.path().string());
  EXPECT_EQ(aFolder.Open(), PrinterStatus::IOError);

  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  std::filesystem::create_directory(folder / "locked");
  std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  FilePrinterPort locked(folder / "locked/report.prn");
  EXPECT_EQ(locked.Open(), PrinterStatus::IOError);
}

}  // namespace
}  // namespace korva::test
