// Which destination --printer names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "printer/pdf_module_port.h"
#include "printer/printer_default.h"
#include "printer/printer_device.h"
#include "printer/printer_factory.h"
#include "printer/printer_file.h"
#include "printer/printer_pipe.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

enum class Kind { Default, Device, Pipe, File, Pdf, Cups };

Kind KindOf(const PrinterPort& port) {
  if (dynamic_cast<const PipePrinterPort*>(&port) != nullptr) return Kind::Pipe;
  if (const auto* module = dynamic_cast<const PdfModulePort*>(&port))
    return module->Kind() == ModulePrinter::Cups ? Kind::Cups : Kind::Pdf;
  if (dynamic_cast<const DefaultPrinterPort*>(&port) != nullptr) return Kind::Default;
  if (dynamic_cast<const DevicePrinterPort*>(&port) != nullptr) return Kind::Device;
  return Kind::File;
}

TEST(PrinterFactoryTest, DestinationKinds) {
  ScratchFolder folder;
  const std::string fifo = folder / "printer-fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string shm = "/dev/shm/korva-factory-test-" + std::to_string(getpid());
  std::ofstream(shm).put('x');
  const std::pair<std::string, Kind> cases[] = {
      {"", Kind::Default},
      {"/dev/lp0", Kind::Device},  // present or not
      {"/dev/usb/lp0", Kind::Device},
      {"/dev/full", Kind::Device},
      {fifo, Kind::Device},
      {"|lp -o raw", Kind::Pipe},
      {"report.pdf", Kind::Pdf},
      {folder / "Report.PDF", Kind::Pdf},
      {"cups", Kind::Cups},
      {"cups:office", Kind::Cups},
      {"cups:office/duplex", Kind::Cups},
      {"./cups", Kind::File},
      {"report.prn", Kind::File},
      {folder / "pdf", Kind::File},
      {shm, Kind::File},  // a regular file, wherever it lies
  };
  for (const auto& [dest, kind] : cases) EXPECT_EQ(KindOf(*MakePrinterPort(dest, "letter")), kind) << dest;
  unlink(shm.c_str());
}

}  // namespace
}  // namespace korva::test
