#pragma once
// A printer device file (/dev/lp0, /dev/usb/lp0, a FIFO): opened for each print and
// closed after it. The kernel's printer drivers never time out on their own and a
// blocking write to an off-line printer waits for ever, so the device is opened
// non-blocking and each byte waits against the program's own deadline.
#include <optional>
#include <string>

#include "printer/printer_fd_write.h"
#include "printer/printer_port.h"

namespace korva {

class DevicePrinterPort : public PrinterPort {
 public:
  explicit DevicePrinterPort(std::string path, int byteTimeoutMs = kPrinterByteTimeoutMs);
  ~DevicePrinterPort() override;
  DevicePrinterPort(const DevicePrinterPort&) = delete;
  DevicePrinterPort& operator=(const DevicePrinterPort&) = delete;

  PrinterStatus Open() override;
  PrinterStatus Send(std::uint8_t byte) override;
  PrinterStatus Close() override;
  std::string Name() const override { return path_; }

  // The status for an errno of open(): no printer there (ENOENT, ENXIO, ENODEV, EBUSY)
  // is a time-out, as the printer that never answers; ENOSPC out of paper; the rest I/O.
  static PrinterStatus StatusOfOpenError(int error);

 private:
  std::string path_;
  int byteTimeoutMs_;
  int fd_ = -1;
  bool hasPaperState_ = false;
  std::optional<SigpipeIgnored> sigpipe_;  // a FIFO whose reader has gone
};

}  // namespace korva
