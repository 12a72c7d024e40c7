// The PDF destination through its module: the real module loaded and printing, and a
// module that cannot be loaded, which fails every print and says why at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "printer/pdf_cups_module_port.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

// One print of a report page of these lines.
PrinterStatus PrintPage(PrinterPort& port, const TextPage& page) {
  if (const PrinterStatus opened = port.Open(); opened != PrinterStatus::Ok) {
    (void)port.Close();
    return opened;
  }
  if (const PrinterStatus sent = port.Report(page); sent != PrinterStatus::Ok) return sent;
  return port.Close();
}

TEST(PdfCupsModulePortTest, TheBuiltModulePrintsPagesAndPassesItsNoteOn) {
  ScratchFolder folder;
  const std::string path = folder / "report.pdf";
  PdfCupsModulePort port(path, kPaperA4, {folder / "not-here.so", KORVA_PDF_CUPS_MODULE_FILE});
  EXPECT_EQ(port.EndOfRunNote(), "");
  EXPECT_EQ(port.Close(), PrinterStatus::Ok);  // before any print, as after a fault
  ASSERT_EQ(PrintPage(port, {"first"}), PrinterStatus::Ok);
  ASSERT_EQ(PrintPage(port, {"second", "  \xDA\xC4\xBF"}), PrinterStatus::Ok);
  EXPECT_EQ(port.Send('x'), PrinterStatus::IOError);  // it takes pages, not printer bytes
  const std::string info = CommandOutput("pdfinfo '" + path + "'");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  EXPECT_EQ(CommandOutput("pdftotext -f 2 -l 2 -layout '" + path + "' - | head -2"), "second\n  ┌─┐\n");
  EXPECT_EQ(port.EndOfRunNote(), "");

  // The graph crosses into the module whole: its numbers and its texts.
  AlignmentGraph graph;
  graph.d1 = 10, graph.d2 = 8, graph.d3 = 20;
  graph.vertical.frontMove = 41;
  graph.vertical.frontMoveLabel = "41";
  graph.horizontal.rearMove = -27;
  graph.horizontal.rearMoveLabel = "-27";
  graph.engineer = "J. Smith";
  graph.distanceAxisTitle = "Distance [mm]";
  ASSERT_EQ(port.Open(), PrinterStatus::Ok);
  ASSERT_EQ(port.Graph(graph), PrinterStatus::Ok);
  ASSERT_EQ(port.Close(), PrinterStatus::Ok);
  const std::string text = CommandOutput("pdftotext -f 3 -l 3 '" + path + "' -");
  for (const char* shown : {"J. Smith", "41", "-27", "Distance [mm]"}) EXPECT_NE(text.find(shown), std::string::npos) << shown << text;
}

// The module's CUPS printer: a scheduler that is not there (CUPS_SERVER names a socket
// nobody listens on) is error 24, and the module says why at the end.
TEST(PdfCupsModulePortTest, TheBuiltModulesCupsPrinterReportsAMissingScheduler) {
  ScratchFolder folder;
  const std::string server = folder / "none.sock";
  ASSERT_EQ(setenv("CUPS_SERVER", server.c_str(), 1), 0);
  PdfCupsModulePort port(ModulePrinter::Cups, "office", kPaperLetter, {KORVA_PDF_CUPS_MODULE_FILE});
  EXPECT_FALSE(port.CupsHasDefault());
  EXPECT_EQ(PrintPage(port, {"page"}), PrinterStatus::TimeOut);
  EXPECT_EQ(port.EndOfRunNote(), "korva: CUPS destination office: 1 print(s) failed, the last because no scheduler at " + server);
  unsetenv("CUPS_SERVER");

  PdfCupsModulePort missing(ModulePrinter::Cups, "", kPaperLetter, {folder / "missing.so"});
  EXPECT_FALSE(missing.CupsHasDefault());
  EXPECT_EQ(PrintPage(missing, {"page"}), PrinterStatus::IOError);
  EXPECT_EQ(missing.EndOfRunNote().rfind("korva: the default CUPS destination: nothing printed, its PDF and CUPS printer module could not be loaded: ", 0), 0u)
      << missing.EndOfRunNote();
}

TEST(PdfCupsModulePortTest, AModuleThatCannotBeLoadedFailsEveryPrintAndSaysWhy) {
  ScratchFolder folder;
  const std::string missing = folder / "missing.so";
  const std::string broken = folder / "broken.so";
  std::ofstream(broken) << "not a shared object\n";
  struct Case {
    std::vector<std::string> places;
    std::string reason;  // a part of the note
  };
  const Case cases[] = {
      {{missing}, missing + ": cannot open shared object file"},
      // A module that is there but broken says more than a place without one.
      {{missing, broken}, broken},
      {{broken, missing}, broken},
      {{"libm.so.6"}, "korvaPdfCupsModule"},  // a shared object, but not the module
      {{}, "/proc/self/exe"},
  };
  for (const Case& c : cases) {
    const std::string path = folder / "report.pdf";
    PdfCupsModulePort port(path, kPaperLetter, c.places);
    EXPECT_EQ(PrintPage(port, {"page"}), PrinterStatus::IOError) << c.reason;
    EXPECT_EQ(port.Report({"page"}), PrinterStatus::IOError);
    EXPECT_EQ(port.Graph(AlignmentGraph{}), PrinterStatus::IOError);
    EXPECT_EQ(PrintPage(port, {"again"}), PrinterStatus::IOError);
    const std::string note = port.EndOfRunNote();
    EXPECT_EQ(note.rfind("korva: " + path + ": no PDF printed", 0), 0u) << note;
    EXPECT_NE(note.find(c.reason), std::string::npos) << note;
    EXPECT_EQ(note.find('\n'), std::string::npos) << note;
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

}  // namespace
}  // namespace korva::test
