// A printer device: opened non-blocking for each print, faults mapped from the kernel's
// answers, and a printer that takes no byte timed out by the program itself.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "printer/printer_device.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

TEST(PrinterDeviceTest, OpenErrorsOfAMissingPrinterAreTimeOuts) {
  const std::pair<int, PrinterStatus> cases[] = {
      {ENOENT, PrinterStatus::TimeOut}, {ENXIO, PrinterStatus::TimeOut},   {ENODEV, PrinterStatus::TimeOut},
      {EBUSY, PrinterStatus::TimeOut},  {ENOSPC, PrinterStatus::OutOfPaper}, {EACCES, PrinterStatus::IOError},
      {EIO, PrinterStatus::IOError},    {EFBIG, PrinterStatus::OutOfPaper},
  };
  for (const auto& [error, status] : cases) EXPECT_EQ(DevicePrinterPort::StatusOfOpenError(error), status) << error;

  DevicePrinterPort missing("/dev/korva-no-such-printer");
  EXPECT_EQ(missing.Open(), PrinterStatus::TimeOut);
  EXPECT_EQ(missing.Close(), PrinterStatus::Ok);
}

TEST(PrinterDeviceTest, FullDeviceIsOutOfPaperAndNullTakesEverything) {
  DevicePrinterPort full("/dev/full");
  ASSERT_EQ(full.Open(), PrinterStatus::Ok);
  EXPECT_EQ(full.Send(27), PrinterStatus::OutOfPaper);
  EXPECT_EQ(full.Close(), PrinterStatus::Ok);

  DevicePrinterPort null("/dev/null");
  for (int print = 0; print < 2; ++print) {  // opened again for each print
    ASSERT_EQ(null.Open(), PrinterStatus::Ok);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(null.Send('x'), PrinterStatus::Ok);
    EXPECT_EQ(null.Close(), PrinterStatus::Ok);
  }
}

// A FIFO stands in for a printer: no reader is no printer there, a reader that takes
// nothing a printer off line, a reader that leaves one that has failed.
TEST(PrinterDeviceTest, FifoWithoutReaderStalledReaderAndVanishedReader) {
  ScratchFolder folder;
  const std::string fifo = folder / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  DevicePrinterPort noReader(fifo, 100);
  EXPECT_EQ(noReader.Open(), PrinterStatus::TimeOut);

  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  DevicePrinterPort stalled(fifo, 100);
  ASSERT_EQ(stalled.Open(), PrinterStatus::Ok);
  PrinterStatus status = PrinterStatus::Ok;
  std::size_t accepted = 0;
  const auto start = std::chrono::steady_clock::now();
  while (accepted < 1'000'000 && (status = stalled.Send('x')) == PrinterStatus::Ok) ++accepted;
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(status, PrinterStatus::TimeOut);
  EXPECT_GT(accepted, 0u);  // the pipe's buffer, then nothing
  EXPECT_GE(waited, std::chrono::milliseconds(100));
  EXPECT_LT(waited, std::chrono::seconds(5));

  close(reader);  // the printer goes away: a write error, and the program lives on
  EXPECT_EQ(stalled.Send('x'), PrinterStatus::IOError);
  EXPECT_EQ(stalled.Close(), PrinterStatus::Ok);
}

}  // namespace
}  // namespace korva::test
