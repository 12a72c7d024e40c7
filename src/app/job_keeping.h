#pragma once
// Keeps the job in a job file: every value a field stores is committed at once, every
// pass and every print goes into the file's history, and a save that fails is shown in
// a window while the job stays in memory.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "store/job_file.h"
#include "store/job_store.h"

namespace korva {

class JobStoreKeeper : public JobKeeper {
 public:
  // reloadAtRestart: the file holds the job (--job, --resume), so the restart point gives
  // it back; otherwise a restart empties the job as it always has, and the file follows.
  JobStoreKeeper(JobStore& store, std::string printerDestination, bool reloadAtRestart,
                 std::function<std::time_t()> now = [] { return std::time(nullptr); });

  void FieldStored(const AlignmentJob& job) override;
  void PassAmended(const AlignmentJob& pass, const AlignmentJob& job) override;
  void PassComplete(const AlignmentJob& job) override;
  void PrintEnded(int faultNumber) override;
  void JobEmptied(AlignmentJob& job) override;
  std::optional<SaveTrouble> QuitAsked(const AlignmentJob& job) override;
  // The last save of job, as the program ends: empty when it is saved, else a line for
  // standard error that says since when it is not and what is lost.
  std::string SaveAtEnd(const AlignmentJob& job);
  std::vector<std::vector<std::string>> PassHistoryPages() const override;

 private:
  std::string Now() const;
  // The window when a save first fails (and after a save that succeeded, anew); the
  // soft-key line's mark for as long as saves fail.
  void Report(const SaveResult& result, bool window = true);

  JobStore& store_;
  std::string printerDestination_;
  bool reloadAtRestart_;
  std::function<std::time_t()> now_;
  AlignmentJob latest_;  // the job as of the last save, whether or not the save succeeded
  std::optional<SaveTrouble> trouble_;  // while saves fail
};

// The job file of this run and how it is kept; notice says why a run keeps no file.
struct KeptJob {
  std::unique_ptr<JobFile> file;
  bool reloadAtRestart = false;
  std::string notice;
};
// FILE of --job, or the last-job file for --resume; no file without either. Throws
// JobFileError for a file that cannot be used.
KeptJob OpenKeptJob(const Options& options);
// The last-job file started afresh with a new job in units and method, for a run without
// --job; a file that cannot be used gives a notice instead.
KeptJob OpenLastJob(JobUnits units, JobMethod method);

// $XDG_STATE_HOME/korva/last.korva, ~/.local/state/korva/last.korva when that is unset,
// or empty when neither it nor HOME is set.
std::string LastJobPath();

// Local time as ISO 8601 with the offset from UTC: 2026-12-22T05:18:46+01:00.
std::string LocalTimeText(std::time_t t);

}  // namespace korva
