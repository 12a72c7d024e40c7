// Which destination --printer names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "printer/pdf_cups_module_port.h"
#include "printer/printer_default.h"
#include "printer/printer_device.h"
#include "printer/printer_factory.h"
#include "printer/printer_file.h"
#include "printer/printer_pipe.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

// Runs --printer destinations through MakePrinterPort and checks the class and the name of the
// port that comes back. KindOf turns the port's dynamic type into a Kind, so that one table can
// hold destination, kind and name side by side. A named pipe and a regular file under /dev/shm are
// made before the loop, as their paths alone do not show what they are.
enum class Kind { Default, Device, Pipe, File, Pdf, Cups };

Kind KindOf(const PrinterPort& port) {
  if (dynamic_cast<const PipePrinterPort*>(&port) != nullptr) return Kind::Pipe;
  if (const auto* module = dynamic_cast<const PdfCupsModulePort*>(&port))
    return module->Kind() == ModulePrinter::Cups ? Kind::Cups : Kind::Pdf;
  if (dynamic_cast<const DefaultPrinterPort*>(&port) != nullptr) return Kind::Default;
  if (dynamic_cast<const DevicePrinterPort*>(&port) != nullptr) return Kind::Device;
  // Whatever no cast above matched counts as File, so a further port class without a line of its
  // own here would pass as a file.
  return Kind::File;
}

TEST(PrinterFactoryTest, DestinationKinds) {
  ScratchFolder folder;
  const std::string fifo = folder / "printer-fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string shm = "/dev/shm/korva-factory-test-" + std::to_string(getpid());
  std::ofstream(shm).put('x');
  // Each destination names itself for the print notes of a job file.
  const struct {
    std::string dest;
    Kind kind;
    std::string name;
  } cases[] = {
      {"", Kind::Default, "(default)"},
      {"/dev/lp0", Kind::Device, "/dev/lp0"},  // present or not
      {"/dev/usb/lp0", Kind::Device, "/dev/usb/lp0"},
      {"/dev/full", Kind::Device, "/dev/full"},
      {fifo, Kind::Device, fifo},
      {"|lp -o raw", Kind::Pipe, "|lp -o raw"},
      {"report.pdf", Kind::Pdf, "report.pdf"},
      {folder / "Report.PDF", Kind::Pdf, folder / "Report.PDF"},
      {"cups", Kind::Cups, "cups"},
      {"cups:office", Kind::Cups, "cups:office"},
      {"cups:office/duplex", Kind::Cups, "cups:office/duplex"},
      {"./cups", Kind::File, "./cups"},
      {"report.prn", Kind::File, "report.prn"},
      {folder / "pdf", Kind::File, folder / "pdf"},
      {shm, Kind::File, shm},  // a regular file, wherever it lies
  };
  for (const auto& c : cases) {
    const std::unique_ptr<PrinterPort> port = MakePrinterPort(c.dest, PaperSize::Letter);
    EXPECT_EQ(KindOf(*port), c.kind) << c.dest;
    EXPECT_EQ(port->Name(), c.name) << c.dest;
    // What the print window says of it: the top of the form for printers of bytes, the
    // file's name after a print to a file or PDF.
    if (c.kind != Kind::Default) {
      const DestinationKind expected = c.kind == Kind::Cups                            ? DestinationKind::Spooler
                                       : c.kind == Kind::File || c.kind == Kind::Pdf ? DestinationKind::File
                                                                                       : DestinationKind::Forms;
      EXPECT_EQ(port->Destination(), expected) << c.dest;
    }
  }
  unlink(shm.c_str());
}

}  // namespace
}  // namespace korva::test
