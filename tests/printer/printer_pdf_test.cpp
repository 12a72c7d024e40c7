// The PDF destination: a page per print, the file whole after each one, the paper size,
// frames drawn as joined lines, faults that keep nothing half-written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "printer/printer_pdf.h"
#include "support/pdf_picture.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

void PrintBytes(PdfPrinterPort& pdf, const std::string& bytes, PrinterStatus closing = PrinterStatus::Ok) {
  ASSERT_EQ(pdf.Open(), PrinterStatus::Ok);
  for (char ch : bytes) ASSERT_EQ(pdf.Send(static_cast<std::uint8_t>(ch)), PrinterStatus::Ok);
  EXPECT_EQ(pdf.Close(), closing);
}

std::string PdfInfo(const std::string& path) { return CommandOutput("pdfinfo '" + path + "' 2>&1"); }

const std::string kGraphics = "\x1B@\r\n\x1Bt\x01\r\n";

TEST(PrinterPdfTest, EachPrintAddsAPageAndTheFileIsWholeAfterEach) {
  ScratchFolder folder;
  const std::string path = folder / "report.pdf";
  PdfPrinterPort pdf(path, kPaperLetter);
  PrintBytes(pdf, kGraphics + "first\r\n\x0C\r\n");
  EXPECT_NE(PdfInfo(path).find("Pages:           1"), std::string::npos) << PdfInfo(path);
  PrintBytes(pdf, kGraphics + "second\r\n\x0C\r\n");
  const std::string info = PdfInfo(path);
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  EXPECT_EQ(CommandOutput("pdftotext -f 2 -l 2 '" + path + "' - | head -1"), "second\n");
  // Nothing left beside it: the temporary file became the PDF.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(PrinterPdfTest, AGraphIsAPageAfterItsPrintsOwn) {
  ScratchFolder folder;
  const std::string path = folder / "graph.pdf";
  PdfPrinterPort pdf(path, kPaperLetter);
  EXPECT_EQ(pdf.Graph(AlignmentGraph{}), PrinterStatus::IOError);  // no print under way
  ASSERT_EQ(pdf.Open(), PrinterStatus::Ok);
  for (char ch : kGraphics + "with graph\r\n\x0C\r\n") ASSERT_EQ(pdf.Send(static_cast<std::uint8_t>(ch)), PrinterStatus::Ok);
  AlignmentGraph graph;
  graph.d1 = 10, graph.d2 = 8, graph.d3 = 20;
  graph.project = "Line 3";
  ASSERT_EQ(pdf.Graph(graph), PrinterStatus::Ok);
  ASSERT_EQ(pdf.Close(), PrinterStatus::Ok);
  PrintBytes(pdf, kGraphics + "without\r\n\x0C\r\n");
  EXPECT_NE(PdfInfo(path).find("Pages:           3"), std::string::npos) << PdfInfo(path);
  EXPECT_NE(CommandOutput("pdftotext -f 2 -l 2 '" + path + "' -").find("Line 3"), std::string::npos);
  EXPECT_EQ(CommandOutput("pdftotext -f 3 -l 3 '" + path + "' - | head -1"), "without\n");
}

TEST(PrinterPdfTest, A4Paper) {
  ScratchFolder folder;
  PdfPrinterPort pdf(folder / "a4.pdf", kPaperA4);
  PrintBytes(pdf, "A4\r\n\x0C\r\n");
  EXPECT_NE(PdfInfo(folder / "a4.pdf").find("(A4)"), std::string::npos) << PdfInfo(folder / "a4.pdf");
}

TEST(PrinterPdfTest, PdfThatCannotBeWrittenIsAnIOErrorAndKeepsNoPage) {
  ScratchFolder folder;
  PdfPrinterPort nowhere(folder / "no/such/folder/report.pdf", kPaperLetter);
  PrintBytes(nowhere, "lost\r\n", PrinterStatus::IOError);

  // A folder of that name where the file should go: the page is not kept for later.
  std::filesystem::create_directory(folder / "taken.pdf");
  PdfPrinterPort taken(folder / "taken.pdf", kPaperLetter);
  PrintBytes(taken, "lost\r\n", PrinterStatus::IOError);
  std::filesystem::remove(folder / "taken.pdf");
  PrintBytes(taken, "kept\r\n");
  EXPECT_NE(PdfInfo(folder / "taken.pdf").find("Pages:           1"), std::string::npos);
}

TEST(PrinterPdfTest, ARewrittenPdfKeepsItsModeAndOneThatMayNotBeWrittenIsRefused) {
  ScratchFolder folder;
  const std::string path = folder / "kept.pdf";
  for (const mode_t mode : {mode_t{0640}, mode_t{0604}}) {
    PdfPrinterPort pdf(path, kPaperLetter);
    PrintBytes(pdf, "first\r\n");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    PrintBytes(pdf, "second\r\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }

  // Read-only, in a folder anyone may write to; root tries as an ordinary user.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
  const std::string before = ReadWholeFile(path);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && setuid(65534) != 0) _exit(4);
    PdfPrinterPort pdf(path, kPaperLetter);
    bool ok = pdf.Open() == PrinterStatus::Ok;
    for (char ch : std::string("refused\r\n")) ok = ok && pdf.Send(static_cast<std::uint8_t>(ch)) == PrinterStatus::Ok;
    _exit(ok && pdf.Close() == PrinterStatus::IOError ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadWholeFile(path), before);
}

// Row 0, column 0 is at (18, 36) points on Letter: columns 7.2 points wide, lines 12 high.
double ColumnCentre(int col) { return 18 + col * 7.2 + 3.6; }
double RowCentre(int row) { return 36 + row * 12 + 6; }

TEST(PrinterPdfTest, FramesAreJoinedLines) {
  ScratchFolder folder;
  const std::string path = folder / "frames.pdf";
  PdfPrinterPort pdf(path, kPaperLetter);
  // Rows 2-4: a single frame in columns 0-9, a double frame in columns 20-29.
  PrintBytes(pdf, kGraphics +
                      "\xDA" + std::string(8, '\xC4') + "\xBF" + std::string(10, ' ') + "\xC9" + std::string(8, '\xCD') + "\xBB\r\n" +
                      "\xB3" + std::string(8, ' ') + "\xB3" + std::string(10, ' ') + "\xBA" + std::string(8, ' ') + "\xBA\r\n" +
                      "\xC0" + std::string(8, '\xC4') + "\xD9" + std::string(10, ' ') + "\xC8" + std::string(8, '\xCD') + "\xBC\r\n\x0C\r\n");
  const PagePicture page = RenderPage(folder, path);
  ASSERT_GT(page.width, 0);
  constexpr int kInk = 128;
  // Every point along the single lines is inked: no gap between two characters.
  for (double x = ColumnCentre(0); x <= ColumnCentre(9); x += 0.5) {
    ASSERT_LT(page.Darkest(x, RowCentre(2), 1), kInk) << "top line at x " << x;
    ASSERT_LT(page.Darkest(x, RowCentre(4), 1), kInk) << "bottom line at x " << x;
  }
  for (double y = RowCentre(2); y <= RowCentre(4); y += 0.5) {
    ASSERT_LT(page.Darkest(ColumnCentre(0), y, 1), kInk) << "left line at y " << y;
    ASSERT_LT(page.Darkest(ColumnCentre(9), y, 1), kInk) << "right line at y " << y;
  }
  EXPECT_GT(page.Darkest(ColumnCentre(5), RowCentre(3), 4), 200);  // inside the frame: paper
  // The double line: two strokes 1.5 points each side of the middle, paper between them.
  for (double x = ColumnCentre(21); x <= ColumnCentre(28); x += 0.5) {
    ASSERT_LT(page.Darkest(x, RowCentre(2) - 1.5, 0), kInk) << x;
    ASSERT_LT(page.Darkest(x, RowCentre(2) + 1.5, 0), kInk) << x;
    ASSERT_GT(page.Darkest(x, RowCentre(2), 0), 200) << x;
  }
}

TEST(PrinterPdfTest, UnreadBytesAreNotedOnceEach) {
  ScratchFolder folder;
  PdfPrinterPort pdf(folder / "odd.pdf", kPaperLetter);
  EXPECT_EQ(pdf.EndOfRunNote(), "");
  PrintBytes(pdf, std::string("bell\x07 tab\x09 \x1BZ\r\n", 15));
  PrintBytes(pdf, "clean\r\n");
  const std::string note = pdf.EndOfRunNote();
  EXPECT_NE(note.find("3 printer byte(s)"), std::string::npos) << note;
  EXPECT_NE(note.find("codes: 7 9 27"), std::string::npos) << note;
  EXPECT_EQ(note.find('\n'), std::string::npos);
  EXPECT_NE(CommandOutput("pdftotext '" + std::string(folder / "odd.pdf") + "' -").find("bell•"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
