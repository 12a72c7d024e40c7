// Prints the example job's report into one PDF again and again, as F7 does, and prints the
// time of the 1st, 2nd, 100th and last print of the run (400 by default), then of the first
// print of a new run to the same file, with the file's pages and size. A print adds its
// pages to the file as they are: its time should not grow with what the file holds.
// Usage: korva_pdf_print_bench [PRINTS [FILE]]
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "../tests/support/example_job.h"
#include "compute/compute_pass.h"
#include "job/job.h"
#include "job/text_to_number.h"
#include "printer/printer_pdf.h"
#include "report/print_page.h"

namespace {

using korva::AlignmentJob;

// The one job the runs compute and print.
AlignmentJob& BenchJob() {
  static AlignmentJob job;
  return job;
}

void LoadJob() {
  AlignmentJob& job = BenchJob();
  job = AlignmentJob{};
  korva::test::SetExampleProject(job);
  job.alignmentCriteria = 2;
  job.d1CouplingSpan = "10";
  job.d2HubToFrontFoot = "8";
  job.d3FootToFoot = "20";
  // The texts as typed, as the screens and the input checks leave them.
  job.actualReading[korva::stationary] = {"0", "-6", "-10", "-4"};
  job.actualReading[korva::moveable] = {"0", "8", "14", "6"};
  for (auto& dial : job.desiredReading) dial.fill("0");
  job.bracketSag = "2.5";
  job.frontFootOffset = "-1.6";
  job.rearFootOffset = "12";
  job.offsetTolerance = "2";
  job.angularTolerance = "0.5";
  (void)korva::ComputePass(BenchJob());  // the results kept in the job, as a pass leaves them
}

// Seconds one print takes, or exits when it fails.
double TimedPrint(korva::PrinterPort& port) {
  const auto start = std::chrono::steady_clock::now();
  try {
    korva::PrintJobReport(port, BenchJob());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korva_pdf_print_bench: the print failed: %s\n", e.what());
    std::exit(1);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

}  // namespace

int main(int argc, char** argv) {
  const int prints = argc > 1 ? std::atoi(argv[1]) : 400;
  const std::string path =
      argc > 2 ? argv[2] : "/tmp/korva-pdf-bench-" + std::to_string(getpid()) + ".pdf";
  if (prints < 1) {
    std::fprintf(stderr, "usage: korva_pdf_print_bench [PRINTS [FILE]]\n");
    return 2;
  }
  unlink(path.c_str());
  LoadJob();
  double first = 0, second = 0, hundredth = 0, last = 0, again = 0;
  {
    korva::PdfPrinterPort pdf(path, korva::kPaperLetter);
    for (int i = 1; i <= prints; ++i) {
      const double seconds = TimedPrint(pdf);
      if (i == 1) first = seconds;
      if (i == 2) second = seconds;
      if (i == 100) hundredth = seconds;
      if (i == prints) last = seconds;
    }
  }
  {
    korva::PdfPrinterPort nextRun(path, korva::kPaperLetter);
    again = TimedPrint(nextRun);
  }
  struct stat info {};
  stat(path.c_str(), &info);
  constexpr const char* kInformational = "informational only (no target)";
  std::printf("PDF print, 1st:          %8.4f s  (fonts loaded)   %s\n", first, kInformational);
  if (prints > 2) std::printf("PDF print, 2nd:          %8.4f s   %s\n", second, kInformational);
  if (prints > 100) std::printf("PDF print, 100th:        %8.4f s   %s\n", hundredth, kInformational);
  std::printf("PDF print, %dth:        %8.4f s  (%.2f times the 1st; target within 3 times: %s)\n", prints, last,
              last / first, last <= 3 * first ? "met" : "missed");
  // A new run's first print reads the file the run before left once (its cost grows with
  // that file, as a reading must).
  std::printf("next run's first print:  %8.4f s  (the file then %d pages, %.1f MB)   %s\n", again, 2 * (prints + 1),
              static_cast<double>(info.st_size) / 1e6, kInformational);
  if (argc <= 2) unlink(path.c_str());
  return 0;
}
