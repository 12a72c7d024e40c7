#include "printer/printer_default.h"

#include <sys/stat.h>

namespace korva {

namespace {

// stat follows symbolic links, so a link to a device counts; a regular file at that path does not.
bool IsCharacterDevice(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

}  // namespace

DefaultPrinterPort::DefaultPrinterPort(std::string devicePath, std::unique_ptr<PrinterPort> device,
                                       std::unique_ptr<PrinterPort> cups, std::function<bool()> hasCupsDefault)
    : devicePath_(std::move(devicePath)),
      device_(std::move(device)),
      cups_(std::move(cups)),
      hasCupsDefault_(std::move(hasCupsDefault)) {}

PrinterStatus DefaultPrinterPort::Open() {
  // CUPS is asked only when the device is missing, so a present device costs no wait for a
  // scheduler.
  chosen_ = !IsCharacterDevice(devicePath_) && hasCupsDefault_() ? cups_.get() : device_.get();
  // Stays set once CUPS was chosen, so its failures are still reported when later prints go to the
  // device.
  usedCups_ = usedCups_ || chosen_ == cups_.get();
  return chosen_->Open();
}

PrinterStatus DefaultPrinterPort::Send(std::uint8_t byte) {
  return chosen_ != nullptr ? chosen_->Send(byte) : PrinterStatus::IOError;
}

// The device takes the page as its bytes, CUPS as its lines.
PrinterStatus DefaultPrinterPort::Report(const TextPage& page) {
  return chosen_ != nullptr ? chosen_->Report(page) : PrinterStatus::IOError;
}

PrinterStatus DefaultPrinterPort::Graph(const AlignmentGraph& graph) {
  return chosen_ != nullptr ? chosen_->Graph(graph) : PrinterStatus::IOError;
}

PrinterStatus DefaultPrinterPort::Pages(const std::vector<TextPage>& pages) {
  return chosen_ != nullptr ? chosen_->Pages(pages) : PrinterStatus::IOError;
}

PrinterStatus DefaultPrinterPort::Close() { return chosen_ != nullptr ? chosen_->Close() : PrinterStatus::Ok; }

void DefaultPrinterPort::Abandon() {
  if (chosen_ != nullptr) chosen_->Abandon();
}

DestinationKind DefaultPrinterPort::Destination() {
  if (IsCharacterDevice(devicePath_)) return DestinationKind::Forms;
  return hasCupsDefault_() ? DestinationKind::Spooler : DestinationKind::NotSetUp;
}

// The device has nothing to say at the end; CUPS only once it was used.
std::string DefaultPrinterPort::EndOfRunNote() const { return usedCups_ ? cups_->EndOfRunNote() : device_->EndOfRunNote(); }

}  // namespace korva
