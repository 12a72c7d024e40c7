#pragma once
// "|COMMAND": each print is piped into the user's own spooler command, run by /bin/sh -c
// exactly as given (for example "lp -o raw"). Its output goes to /dev/null so that it
// cannot write over the screen. A command that cannot be started, ends before it has read
// the whole page, fails or exits non-zero is an I/O error; one that takes no byte, or has
// not finished, within the deadline a time-out.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "printer/printer_fd_write.h"
#include "printer/printer_port.h"

namespace korva {

class PipePrinterPort : public PrinterPort {
 public:
  explicit PipePrinterPort(std::string command, int timeoutMs = kPrinterByteTimeoutMs);
  ~PipePrinterPort() override;
  PipePrinterPort(const PipePrinterPort&) = delete;
  PipePrinterPort& operator=(const PipePrinterPort&) = delete;

  PrinterStatus Open() override;
  PrinterStatus Send(std::uint8_t byte) override;
  PrinterStatus Close() override;
  std::string Name() const override { return "|" + command_; }

 private:
  // Waits up to the deadline for the command to end; its exit status as a printer status.
  PrinterStatus AwaitCommand();
  void ReapStragglers();

  std::string command_;
  int timeoutMs_;
  int fd_ = -1;
  int readEnd_ = -1;
  pid_t child_ = -1;
  int pidfd_ = -1;  // readable once the command has ended; -1 on kernels without it
  // Commands that outlived their deadline, reaped once they end.
  std::vector<pid_t> stragglers_;
  std::optional<SigpipeIgnored> sigpipe_;
};

}  // namespace korva
