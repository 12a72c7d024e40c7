// Writes a job file for the bench: the example job of the tests (project filled in,
// computed) with one pass and one print of it. bench/terminal_bench.py copies that pass
// to make jobs of many passes.
//   korva_bench_job FILE
#include <cstdio>
#include <exception>

#include "../tests/support/example_job.h"
#include "compute/compute_pass.h"
#include "job/job.h"
#include "store/job_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korva_bench_job FILE\n");
    return 2;
  }
  try {
    korva::AlignmentJob job;
    korva::test::SetExampleJob(job);
    korva::test::SetExampleProject(job);
    job.offsetTolerance = "2";
    job.angularTolerance = "0.5";
    (void)korva::ComputePass(job);
    auto file = korva::JobFile::Open(argv[1], korva::JobFile::Start::Keep);
    korva::PassRecord pass;
    pass.recordedAt = "2026-12-22T05:18:46+01:00";
    pass.job = job;
    if (!file->AppendPass(pass).saved) throw korva::JobFileError("the pass was not saved");
    if (!file->AddPrintNote({"2026-12-22T05:19:02+01:00", "pdf:/tmp/report.pdf", 0}).saved) {
      throw korva::JobFileError("the print note was not saved");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korva_bench_job: %s\n", e.what());
    return 1;
  }
  return 0;
}
