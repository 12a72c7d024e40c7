// The PDF destination: a page per print, the file whole after each one, the paper size,
// frames drawn as joined lines, faults that keep nothing half-written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "printer/printer_pdf.h"
#include "support/pdf_picture.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

// One print of a report page of these lines.
void PrintPage(PdfPrinterPort& pdf, const TextPage& page, PrinterStatus closing = PrinterStatus::Ok) {
  ASSERT_EQ(pdf.Open(), PrinterStatus::Ok);
  ASSERT_EQ(pdf.Report(page), PrinterStatus::Ok);
  EXPECT_EQ(pdf.Close(), closing);
}

std::string PdfInfo(const std::string& path) { return CommandOutput("pdfinfo '" + path + "' 2>&1"); }

TEST(PrinterPdfTest, EachPrintAddsAPageAndTheFileIsWholeAfterEach) {
  ScratchFolder folder;
  const std::string path = folder / "report.pdf";
  PdfPrinterPort pdf(path, kPaperLetter);
  PrintPage(pdf, {"first"});
  EXPECT_NE(PdfInfo(path).find("Pages:           1"), std::string::npos) << PdfInfo(path);
  PrintPage(pdf, {"second"});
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
  ASSERT_EQ(pdf.Report({"with graph"}), PrinterStatus::Ok);
  AlignmentGraph graph;
  graph.d1 = 10, graph.d2 = 8, graph.d3 = 20;
  graph.project = "Line 3";
  ASSERT_EQ(pdf.Graph(graph), PrinterStatus::Ok);
  ASSERT_EQ(pdf.Close(), PrinterStatus::Ok);
  PrintPage(pdf, {"without"});
  EXPECT_NE(PdfInfo(path).find("Pages:           3"), std::string::npos) << PdfInfo(path);
  EXPECT_NE(CommandOutput("pdftotext -f 2 -l 2 '" + path + "' -").find("Line 3"), std::string::npos);
  EXPECT_EQ(CommandOutput("pdftotext -f 3 -l 3 '" + path + "' - | head -1"), "without\n");
}

TEST(PrinterPdfTest, A4Paper) {
  ScratchFolder folder;
  PdfPrinterPort pdf(folder / "a4.pdf", kPaperA4);
  PrintPage(pdf, {"A4"});
  EXPECT_NE(PdfInfo(folder / "a4.pdf").find("(A4)"), std::string::npos) << PdfInfo(folder / "a4.pdf");
}

TEST(PrinterPdfTest, PdfThatCannotBeWrittenIsAnIOErrorAndKeepsNoPage) {
  ScratchFolder folder;
  PdfPrinterPort nowhere(folder / "no/such/folder/report.pdf", kPaperLetter);
  PrintPage(nowhere, {"lost"}, PrinterStatus::IOError);

  // A folder of that name where the file should go: the page is not kept for later.
  std::filesystem::create_directory(folder / "taken.pdf");
  PdfPrinterPort taken(folder / "taken.pdf", kPaperLetter);
  PrintPage(taken, {"lost"}, PrinterStatus::IOError);
  std::filesystem::remove(folder / "taken.pdf");
  PrintPage(taken, {"kept"});
  EXPECT_NE(PdfInfo(folder / "taken.pdf").find("Pages:           1"), std::string::npos);
}

TEST(PrinterPdfTest, ARewrittenPdfKeepsItsModeAndOneThatMayNotBeWrittenIsRefused) {
  ScratchFolder folder;
  const std::string path = folder / "kept.pdf";
  for (const mode_t mode : {mode_t{0640}, mode_t{0604}}) {
    PdfPrinterPort pdf(path, kPaperLetter);
    PrintPage(pdf, {"first"});
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    PrintPage(pdf, {"second"});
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
    ok = ok && pdf.Report({"refused"}) == PrinterStatus::Ok;
    _exit(ok && pdf.Close() == PrinterStatus::IOError ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadWholeFile(path), before);
}

// qpdf's own check of the whole file, every object and the chain of updates.
bool QpdfCheckPasses(const std::string& path) {
  return CommandOutput("qpdf --check '" + path + "' >/dev/null 2>&1 && echo ok") == "ok\n";
}

std::string PageText(const std::string& path, int page) {
  const std::string n = std::to_string(page);
  return CommandOutput("pdftotext -f " + n + " -l " + n + " '" + path + "' - | head -1");
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A new run's prints come after the pages that are there already, its own run's and
// another program's alike; the earlier bytes stay as they were.
TEST(PrinterPdfTest, EarlierPagesAreKeptAndTheNewOnesAddedAfterThem) {
  ScratchFolder folder;
  const std::string path = folder / "report.pdf";
  {
    PdfPrinterPort firstRun(path, kPaperLetter);
    PrintPage(firstRun, {"one"});
    PrintPage(firstRun, {"two"});
  }
  const std::string earlier = ReadWholeFile(path);
  PdfPrinterPort nextRun(path, kPaperLetter);
  PrintPage(nextRun, {"three"});
  EXPECT_EQ(ReadWholeFile(path).substr(0, earlier.size()), earlier);
  EXPECT_TRUE(QpdfCheckPasses(path));

  // Another program adds to the file between two prints of this run: the run's next
  // print goes after that one's, not over it.
  {
    PdfPrinterPort other(path, kPaperLetter);
    PrintPage(other, {"other"});
  }
  PrintPage(nextRun, {"four"});
  EXPECT_NE(PdfInfo(path).find("Pages:           5"), std::string::npos) << PdfInfo(path);
  const char* const texts[] = {"one", "two", "three", "other", "four"};
  for (int page = 1; page <= 5; ++page) EXPECT_EQ(PageText(path, page), std::string(texts[page - 1]) + "\n");
  EXPECT_TRUE(QpdfCheckPasses(path));
  EXPECT_EQ(nextRun.EndOfRunNote(), "");
}

// A PDF that another program wrote with object and cross-reference streams, and one whose
// last line has no line end, take the new pages as well.
TEST(PrinterPdfTest, PagesAreAddedToAnotherProgramsPdf) {
  ScratchFolder folder;
  const std::string made = folder / "made.pdf";
  {
    PdfPrinterPort maker(made, kPaperA4);
    PrintPage(maker, {"theirs"});
  }
  const std::string streams = folder / "streams.pdf";
  ASSERT_EQ(CommandOutput("qpdf --object-streams=generate '" + made + "' '" + streams + "' && echo ok"), "ok\n");
  const std::string unended = folder / "unended.pdf";
  std::string bytes = ReadWholeFile(made);
  while (bytes.back() == '\n' || bytes.back() == '\r') bytes.pop_back();
  WriteWholeFile(unended, bytes);
  for (const std::string& path : {streams, unended}) {
    SCOPED_TRACE(path);
    PdfPrinterPort pdf(path, kPaperLetter);
    PrintPage(pdf, {"ours"});
    PrintPage(pdf, {"again"});
    EXPECT_NE(PdfInfo(path).find("Pages:           3"), std::string::npos) << PdfInfo(path);
    EXPECT_EQ(PageText(path, 1), "theirs\n");
    EXPECT_EQ(PageText(path, 3), "again\n");
    EXPECT_TRUE(QpdfCheckPasses(path));
  }
}

// What is at the destination and is not a PDF that pages can be added to is never
// overwritten: the print is an I/O error, the file stays byte for byte as it was, and the
// end of the run says why. An empty file holds nothing to keep and becomes the PDF.
TEST(PrinterPdfTest, AFileThatIsNotAWholePdfIsLeftAsItWas) {
  ScratchFolder folder;
  const std::string good = folder / "good.pdf";
  {
    PdfPrinterPort maker(good, kPaperLetter);
    PrintPage(maker, {"good"});
  }
  const std::string whole = ReadWholeFile(good);
  std::string badOffset = whole;
  const std::size_t startxref = badOffset.rfind("startxref\n");
  ASSERT_NE(startxref, std::string::npos);
  badOffset.replace(startxref + 10, badOffset.find('\n', startxref + 10) - startxref - 10, "17");
  const std::string encrypted = folder / "encrypted.pdf";
  ASSERT_EQ(CommandOutput("qpdf --encrypt '' owner 256 -- '" + good + "' '" + encrypted + "' && echo ok"), "ok\n");
  const std::pair<const char*, std::string> cases[] = {
      {"a text", "Quarterly figures, not a PDF at all\n"},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"a wrong cross-reference offset", badOffset},
      {"encrypted", ReadWholeFile(encrypted)},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const std::string path = folder / "report.pdf";
    WriteWholeFile(path, bytes);
    PdfPrinterPort pdf(path, kPaperLetter);
    PrintPage(pdf, {"refused"}, PrinterStatus::IOError);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    const std::string note = pdf.EndOfRunNote();
    EXPECT_EQ(note.rfind("korva: " + path + ": 1 print(s) not added, the file is not a PDF that pages can be added to (", 0), 0u)
        << note;
    EXPECT_EQ(note.find('\n'), std::string::npos) << note;
  }

  const std::string empty = folder / "empty.pdf";
  WriteWholeFile(empty, "");
  PdfPrinterPort pdf(empty, kPaperLetter);
  PrintPage(pdf, {"first"});
  PrintPage(pdf, {"second"});
  EXPECT_NE(PdfInfo(empty).find("Pages:           2"), std::string::npos) << PdfInfo(empty);
}

// A print killed while it added its pages leaves part of an update: the next print cuts
// the file back to its last whole update and adds its own after it, wherever the cut fell
// (in the first bytes, the page objects, the cross-reference section, "%%EOF").
TEST(PrinterPdfTest, AnUpdateCutShortIsCutBackByTheNextPrint) {
  ScratchFolder folder;
  const std::string path = folder / "report.pdf";
  std::string whole, full;
  {
    PdfPrinterPort maker(path, kPaperLetter);
    PrintPage(maker, {"one"});
    PrintPage(maker, {"two"});
    whole = ReadWholeFile(path);
    PrintPage(maker, {"cut"});
    full = ReadWholeFile(path);
  }
  const std::size_t update = full.size() - whole.size();
  const std::size_t xref = full.rfind("\nxref\n") + 1 - whole.size();
  for (const std::size_t cut : {std::size_t{1}, std::size_t{4}, update / 3, update / 2, xref + 30, update - 40,
                                update - 3}) {
    SCOPED_TRACE(cut);
    WriteWholeFile(path, full.substr(0, whole.size() + cut));
    PdfPrinterPort next(path, kPaperLetter);
    PrintPage(next, {"three"});
    EXPECT_EQ(ReadWholeFile(path).substr(0, whole.size()), whole);
    EXPECT_TRUE(QpdfCheckPasses(path));
    EXPECT_NE(PdfInfo(path).find("Pages:           3"), std::string::npos) << PdfInfo(path);
    EXPECT_EQ(PageText(path, 3), "three\n");
    EXPECT_EQ(next.EndOfRunNote(), "");
  }
}

// A destination that is a symbolic link to a file that is not there is not replaced by a
// new PDF: the print is refused and the link stays.
TEST(PrinterPdfTest, ALinkToNowhereIsRefused) {
  ScratchFolder folder;
  const std::string path = folder / "report.pdf";
  ASSERT_EQ(symlink((folder / "elsewhere.pdf").c_str(), path.c_str()), 0);
  PdfPrinterPort pdf(path, kPaperLetter);
  PrintPage(pdf, {"refused"}, PrinterStatus::IOError);
  struct stat info {};
  EXPECT_TRUE(lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode));
  EXPECT_NE(access((folder / "elsewhere.pdf").c_str(), F_OK), 0);
  EXPECT_NE(pdf.EndOfRunNote().find("(it is a symbolic link to a file that is not there)"), std::string::npos)
      << pdf.EndOfRunNote();
}

// A print the disk cannot take (here the file-size limit) leaves the file as it was.
TEST(PrinterPdfTest, APrintThatCannotBeWrittenWhollyLeavesTheFileAsItWas) {
  ScratchFolder folder;
  const std::string path = folder / "report.pdf";
  {
    PdfPrinterPort maker(path, kPaperLetter);
    PrintPage(maker, {"kept"});
  }
  const std::string before = ReadWholeFile(path);
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{before.size() + 2000, RLIM_INFINITY};  // part of the new page fits
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
    PdfPrinterPort pdf(path, kPaperLetter);
    bool ok = pdf.Open() == PrinterStatus::Ok;
    ok = ok && pdf.Report({"too much"}) == PrinterStatus::Ok;
    _exit(ok && pdf.Close() == PrinterStatus::OutOfPaper ? 0 : 3);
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
  // A single frame in columns 0-9, a double frame in columns 20-29, on rows 2-4: the
  // report's first lines, below the two of the printer's set-up.
  PrintPage(pdf, {"\xDA" + std::string(8, '\xC4') + "\xBF" + std::string(10, ' ') + "\xC9" + std::string(8, '\xCD') + "\xBB",
                  "\xB3" + std::string(8, ' ') + "\xB3" + std::string(10, ' ') + "\xBA" + std::string(8, ' ') + "\xBA",
                  "\xC0" + std::string(8, '\xC4') + "\xD9" + std::string(10, ' ') + "\xC8" + std::string(8, '\xCD') + "\xBC"});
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

// The report page's lines as the printer prints them: below the two lines of its set-up
// (so 58 on the first Letter page of 60), the rest on the next page; every byte is a
// character, a control code its code page 437 picture.
TEST(PrinterPdfTest, AReportPageLongerThanThePaperGoesOnOverTheNext) {
  ScratchFolder folder;
  const std::string path = folder / "long.pdf";
  PdfPrinterPort pdf(path, kPaperLetter);
  TextPage lines;
  for (int i = 1; i <= 59; ++i) lines.push_back("line " + std::to_string(i));
  lines.back() += "\x07";
  PrintPage(pdf, lines);
  EXPECT_NE(PdfInfo(path).find("Pages:           2"), std::string::npos) << PdfInfo(path);
  EXPECT_EQ(CommandOutput("pdftotext -f 1 -l 1 '" + path + "' - | tail -n +58 | head -1"), "line 58\n");
  EXPECT_EQ(PageText(path, 2), "line 59•\n");
  EXPECT_EQ(pdf.EndOfRunNote(), "");
}

}  // namespace
}  // namespace korva::test
