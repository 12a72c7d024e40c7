// The report printed into a PDF: the text of its page is the printed page's, one page per
// print, and the frames are drawn as joined lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "printer/printer_pdf.h"
#include "report_fixture.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

class ReportPdfTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    ThePrinter() = &pdf;
  }
  ScratchFolder folder;
  std::string path = folder / "report.pdf";
  PdfPrinterPort pdf{path, kPaperLetter};
};

// Lines without their trailing blanks, and without the blank lines at either end.
std::vector<std::string> TrimmedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\f') line.pop_back();
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  return lines;
}

// The page margin comes before column 1: only the columns relative to each other count.
void RemoveCommonIndent(std::vector<std::string>& lines) {
  std::size_t indent = std::string::npos;
  for (const std::string& line : lines)
    if (!line.empty()) indent = std::min(indent, line.find_first_not_of(' '));
  for (std::string& line : lines)
    if (!line.empty()) line.erase(0, indent);
}

TEST_F(ReportPdfTest, TextOfThePdfIsThePrintedPage) {
  KnownJob(1);
  ThePrinter() = &printer;  // the same print on paper, to compare with
  const std::string page = Print();
  ThePrinter() = &pdf;
  Print();

  // The printed lines without the set-up commands before them and the form feed after.
  ASSERT_EQ(page.substr(0, 9), "\x1B@\r\n\x1Bt\x01\r\n");
  ASSERT_EQ(page.substr(page.size() - 3), "\x0C\r\n");
  std::vector<std::string> expected = Lines(page.substr(9, page.size() - 12));
  // At the printer's own pitch pdftotext places every character in its column; its guess
  // of the spacing would otherwise merge runs of blanks.
  std::vector<std::string> text = TrimmedLines(CommandOutput("pdftotext -layout -fixed 7.2 '" + path + "' -"));
  RemoveCommonIndent(text);
  RemoveCommonIndent(expected);
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace korva::test
