#pragma once
// Byte-at-a-time writing to a printer's file descriptor, shared by the device, pipe and
// file destinations: one byte, accepted within a deadline or answered with a fault.
#include <chrono>
#include <csignal>
#include <cstdint>

#include "printer/printer_port.h"

namespace korva {

constexpr int kPrinterByteTimeoutMs = 10000;

// The printer status for a failed write's errno: ENOSPC and EFBIG are out of paper,
// anything else an I/O error.
PrinterStatus StatusOfWriteError(int error);

// open(2), tried again when a signal interrupts it; -1 with errno set on failure.
int OpenPrinterFile(const char* path, int flags, unsigned mode = 0);

// Closes fd (if open) and marks it closed. The bytes are with the kernel already, but an
// error of close() is still a lost page, so it is reported as a write error.
PrinterStatus ClosePrinterFile(int& fd);

// Sends one byte to fd (opened O_NONBLOCK), waiting with poll() until it is accepted or
// timeoutMs have passed, measured from the call whatever signals arrive. With
// askPaperState the device is asked for its paper state (LPGETSTATUS, parallel ports)
// whenever it refuses the byte. An endedFd that becomes readable while the byte waits
// (a spooler command's process descriptor) ends the wait as an I/O error.
PrinterStatus WriteByteWithin(int fd, std::uint8_t byte, int timeoutMs, bool askPaperState, int endedFd = -1);

// Takes the file's exclusive lock (flock), waiting for another print that holds it until
// timeoutMs have passed: then a time-out. A file system without locks goes on unlocked.
PrinterStatus LockPrinterFile(int fd, int timeoutMs);

// Milliseconds left until a deadline, 0 once it has passed.
int MillisecondsLeft(std::chrono::steady_clock::time_point deadline);

// Ignores SIGPIPE while it lives, so that a reader that has gone away is an EPIPE write
// error and not the end of the program.
class SigpipeIgnored {
 public:
  SigpipeIgnored();
  ~SigpipeIgnored();
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction previous_ {};
  bool changed_ = false;
};

}  // namespace korva
