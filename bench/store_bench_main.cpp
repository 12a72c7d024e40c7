// The time of one field's commit to a job file: one changed value saved in its own
// transaction, synced to the disk (write-ahead log, synchronous = FULL), as the program
// does when a field is left. Also a pass appended to the history. The file goes into a
// scratch folder under FOLDER (default: $TMPDIR or /tmp), so the figure is that disk's.
//   korva_store_bench [FOLDER] [COMMITS]
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "store/job_file.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A figure's line: its median, 95th percentile and worst, then its target and whether it
// is met, or that it has none.
void Report(const char* what, std::vector<double> times, double targetMs = 0) {
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) { return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))]; };
  std::printf("%-34s median %7.3f ms   95th percentile %7.3f ms   worst %7.3f ms   (%zu)   ", what, at(0.5),
              at(0.95), times.back(), times.size());
  if (targetMs > 0) {
    std::printf("target median under %g ms with full durability: %s\n", targetMs, at(0.5) < targetMs ? "met" : "missed");
  } else {
    std::printf("informational only (no target)\n");
  }
}

// The disk's own cost of the same durability: a 4 KiB write and its fdatasync, the
// floor under any commit that survives a power cut.
std::vector<double> BareSyncs(const std::string& folder, int count) {
  std::vector<double> times;
  const std::string path = folder + "/sync.bin";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return times;
  const std::string page(4096, 'k');
  for (int i = 0; i < count; ++i) {
    if (pwrite(fd, page.data(), page.size(), static_cast<off_t>(i % 16) * 4096) < 0) break;
    const auto start = std::chrono::steady_clock::now();
    if (fdatasync(fd) != 0) break;
    times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
  }
  close(fd);
  unlink(path.c_str());
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string base = argc > 1 ? argv[1] : (tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp");
  const int commits = argc > 2 ? std::max(10, std::atoi(argv[2])) : 300;
  std::string folder = base + "/korva-store-bench-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    std::perror(folder.c_str());
    return 2;
  }
  int status = 0;
  try {
    auto file = korva::JobFile::Open(folder + "/bench.korva", korva::JobFile::Start::Keep);
    korva::AlignmentJob job;
    std::vector<double> fields;
    std::vector<double> passes;
    for (int i = 0; i < commits; ++i) {
      job.company = "Acme Mill " + std::to_string(i);  // one value changed, as after one field
      const auto start = std::chrono::steady_clock::now();
      const korva::SaveResult saved = file->SaveJob(job);
      fields.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
      if (!saved.saved) throw korva::JobFileError(saved.why);
      if (i % 10 == 0) {
        korva::PassRecord pass;
        pass.recordedAt = "2026-12-22T05:18:46+00:00";
        pass.job = job;
        const auto passStart = std::chrono::steady_clock::now();
        if (!file->AppendPass(pass).saved) throw korva::JobFileError("a pass was not saved");
        passes.push_back(Milliseconds(std::chrono::steady_clock::now() - passStart));
      }
    }
    std::printf("job file in %s\n", folder.c_str());
    Report("one field's commit", fields, 5);
    Report("one pass appended (and checkpoint)", passes);
    const std::vector<double> syncs = BareSyncs(folder, commits);
    if (!syncs.empty()) Report("the disk's own 4 KiB fdatasync", syncs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korva_store_bench: %s\n", e.what());
    status = 1;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
