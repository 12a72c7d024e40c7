#pragma once
// Run-time faults and the program's transfers of control. They are exceptions so that
// the abandoned work unwinds completely: nothing of it resumes and nothing accumulates.
#include <stdexcept>
#include <string>

namespace korva {

// The run-time error numbers that the error window shows.
enum FaultNumber : int {
  kFaultIllegalFunctionCall = 5,
  kFaultOverflow = 6,
  kFaultOutOfMemory = 7,
  kFaultDivisionByZero = 11,
  kFaultDeviceTimeout = 24,
  kFaultOutOfPaper = 27,
  kFaultInternal = 51,
  kFaultDeviceIO = 57,
};

// A run-time fault of the program: a number and the source line where it was raised.
// The line comes from __builtin_LINE(), which GCC and clang both evaluate at the caller
// (clang 14's library lacks std::source_location).
class ProgramFault : public std::runtime_error {
 public:
  explicit ProgramFault(int number, int line = __builtin_LINE())
      : std::runtime_error("run-time error " + std::to_string(number)), number_(number), line_(line) {}
  int number() const { return number_; }
  int line() const { return line_; }

 private:
  int number_;
  int line_;
};

// A printer fault: a ProgramFault that the print flow catches itself, so that the job survives.
class PrinterFault : public ProgramFault {
 public:
  using ProgramFault::ProgramFault;
};

// Transfer to the dimensions step of the main cycle after an input error.
struct DimensionsTransfer {};
// The program ends (quit answered "Y"); the exit status to return.
struct ProgramExit {
  int status = 0;
};

}  // namespace korva
