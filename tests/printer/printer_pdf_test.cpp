// The PDF destination: a page per print, the file whole after each one, the paper size,
// frames drawn as joined lines, faults that keep nothing half-written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "printer/printer_pdf.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

void PrintBytes(PdfPrinterPort& pdf, const std::string& bytes, PrinterStatus closing = PrinterStatus::Ok) {
  ASSERT_EQ(pdf.Open(), PrinterStatus::Ok);
  for (char ch : bytes) ASSERT_EQ(pdf.Send(static_cast<std::uint8_t>(ch)), PrinterStatus::Ok);
  EXPECT_EQ(pdf.Close(), closing);
}

std::string PdfInfo(const std::string& path) { return CommandOutput("pdfinfo '" + path + "' 2>&1"); }

// A grey picture of page 1 from pdftoppm, 2 pixels to the point.
struct Picture {
  int width = 0;
  int height = 0;
  std::string pixels;
  // The darkest pixel within `reach` pixels of the point (x, y), in points.
  int Darkest(double x, double y, int reach = 2) const {
    int darkest = 255;
    const int px = static_cast<int>(x * 2), py = static_cast<int>(y * 2);
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const int cx = px + dx, cy = py + dy;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
        darkest = std::min(darkest, static_cast<int>(static_cast<unsigned char>(pixels[static_cast<std::size_t>(cy * width + cx)])));
      }
    return darkest;
  }
};

Picture Render(const ScratchFolder& folder, const std::string& pdf) {
  const std::string base = folder / "page";
  (void)CommandOutput("pdftoppm -gray -r 144 -f 1 -l 1 '" + pdf + "' '" + base + "'");
  std::istringstream in(ReadWholeFile(base + "-1.pgm"));
  std::string magic;
  int maxValue = 0;
  Picture picture;
  in >> magic >> picture.width >> picture.height >> maxValue;
  in.get();
  std::ostringstream rest;
  rest << in.rdbuf();
  picture.pixels = rest.str();
  EXPECT_EQ(magic, "P5");
  EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height));
  return picture;
}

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
  const Picture page = Render(folder, path);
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
