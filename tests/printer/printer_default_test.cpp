// The destination without --printer: /dev/lp0 when it is a device, otherwise the CUPS
// default when there is one, otherwise /dev/lp0; chosen again at each print.
#include <gtest/gtest.h>

#include <memory>

#include "printer/printer_default.h"
#include "support/fake_printer.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

class NotedPrinter : public FakePrinter {
 public:
  explicit NotedPrinter(std::string note) : note_(std::move(note)) {}
  std::string EndOfRunNote() const override { return note_; }

 private:
  std::string note_;
};

struct Destinations {
  explicit Destinations(const std::string& devicePath) {
    auto deviceOwned = std::make_unique<NotedPrinter>("");
    auto cupsOwned = std::make_unique<NotedPrinter>("cups note");
    device = deviceOwned.get();
    cups = cupsOwned.get();
    port = std::make_unique<DefaultPrinterPort>(devicePath, std::move(deviceOwned), std::move(cupsOwned), [this] {
      ++asked;
      return cupsHasDefault;
    });
  }
  void Print() {
    ASSERT_EQ(port->Open(), PrinterStatus::Ok);
    ASSERT_EQ(port->Send('x'), PrinterStatus::Ok);
    ASSERT_EQ(port->Graph(AlignmentGraph{}), PrinterStatus::Ok);
    ASSERT_EQ(port->Close(), PrinterStatus::Ok);
  }
  NotedPrinter* device;
  NotedPrinter* cups;
  std::unique_ptr<DefaultPrinterPort> port;
  bool cupsHasDefault = true;
  int asked = 0;
};

TEST(PrinterDefaultTest, TheDeviceWhenItIsThereOtherwiseCupsWhenItHasADefault) {
  // A character device is there: CUPS is not even asked.
  Destinations there("/dev/null");
  there.Print();
  EXPECT_EQ(there.device->pages, std::vector<std::string>{"x"});
  EXPECT_EQ(there.asked, 0);
  EXPECT_EQ(there.port->EndOfRunNote(), "");

  ScratchFolder folder;
  Destinations missing(folder / "lp0");
  missing.Print();
  EXPECT_EQ(missing.cups->pages.size(), 1u);
  EXPECT_EQ(missing.cups->graphs.size(), 1u);
  // CUPS lost its default: the device once more, whose absence is the print's fault.
  missing.cupsHasDefault = false;
  missing.Print();
  EXPECT_EQ(missing.device->pages.size(), 1u);
  EXPECT_EQ(missing.asked, 2);
  EXPECT_EQ(missing.port->EndOfRunNote(), "cups note");  // CUPS was used in this run

  // A plain file of that name is not a printer device.
  const std::string plain = folder / "plain";
  std::ofstream(plain) << "";
  Destinations file(plain);
  file.Print();
  EXPECT_EQ(file.cups->pages.size(), 1u);
  EXPECT_EQ(file.port->Close(), PrinterStatus::Ok);
}

// What the print window is told: a printer of forms, CUPS, or none set up at all.
TEST(PrinterDefaultTest, TheDestinationKindIsAskedAgainAtEachPrint) {
  Destinations there("/dev/null");
  EXPECT_EQ(there.port->Destination(), DestinationKind::Forms);
  ScratchFolder folder;
  Destinations missing(folder / "lp0");
  EXPECT_EQ(missing.port->Destination(), DestinationKind::Spooler);
  missing.cupsHasDefault = false;
  EXPECT_EQ(missing.port->Destination(), DestinationKind::NotSetUp);
}

}  // namespace
}  // namespace korva::test
