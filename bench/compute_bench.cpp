// Prints how long one alignment computation of the job takes in exact arithmetic (its
// inputs read from the job, its results kept in it), with and without the decisions the
// result screens take on it (two verdicts, four directions).
// Usage: korva_compute_bench [RUNS]
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "compute/acceptance.h"
#include "compute/compute_alignment.h"
#include "compute/compute_pass.h"
#include "compute/move_direction.h"
#include "job/job.h"
#include "job/text_to_number.h"

namespace {

using korva::AlignmentJob;

// The one job the runs compute and print.
AlignmentJob& BenchJob() {
  static AlignmentJob job;
  return job;
}

// The example job under the growth and sag criterion, with typed decimals that have no
// exact double (a sag of 2.5 mils and offsets of 0.3 and 1.7).
void LoadJob() {
  AlignmentJob& job = BenchJob();
  job = AlignmentJob{};
  job.alignmentCriteria = 2;
  job.d1CouplingSpan = "10.25";
  job.d2HubToFrontFoot = "8.1";
  job.d3FootToFoot = "20.35";
  // The texts as typed, as the screens and the input checks leave them.
  job.actualReading[korva::stationary] = {"0", "-6.2", "-10.4", "-4.3"};
  job.actualReading[korva::moveable] = {"0", "8.1", "14.7", "6.6"};
  for (auto& dial : job.desiredReading) dial.fill("0");
  job.bracketSag = "2.5";
  job.frontFootOffset = ".3";
  job.rearFootOffset = "1.7";
  job.offsetTolerance = "2";
  job.angularTolerance = "0.5";
}

template <typename Work>
double MicrosecondsPerRun(long runs, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < runs; ++i) work();
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / static_cast<double>(runs);
}

}  // namespace

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::atol(argv[1]) : 20000;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: %s [RUNS]\n", argv[0]);
    return 2;
  }
  LoadJob();
  const korva::Tolerances tolerances = korva::TolerancesOf(BenchJob());
  volatile bool sink = false;
  for (int i = 0; i < 1000; ++i) korva::ComputePass(BenchJob());  // warm the caches and the allocator
  const double compute = MicrosecondsPerRun(runs, [] { korva::ComputePass(BenchJob()); });
  const double withDecisions = MicrosecondsPerRun(runs, [&] {
    korva::ComputePass(BenchJob());
    const korva::AlignmentResults& r = BenchJob().results;
    sink = korva::IsAcceptable(r.vertical.shaftEndOffset, r.vertical.slope, tolerances) &&
           korva::IsAcceptable(r.horizontal.shaftEndOffset, r.horizontal.slope, tolerances) &&
           korva::IsPositiveMove(r.vertical.frontFootMove) && korva::IsPositiveMove(r.vertical.rearFootMove) &&
           korva::IsPositiveMove(r.horizontal.frontFootMove) && korva::IsPositiveMove(r.horizontal.rearFootMove);
  });
  (void)sink;
  std::printf("one computation (exact):            %8.2f us\n", compute);
  std::printf("one computation and its decisions: %8.2f us\n", withDecisions);
  std::printf("(mean of %ld runs; a millisecond is 1000 us)\n", runs);
  return 0;
}
