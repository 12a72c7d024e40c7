#include "app/job_keeping.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "compute/acceptance.h"
#include "dialogs/save_error_window.h"
#include "input/function_keys.h"
#include "report/history_page.h"

namespace korva {

namespace {

// The pass as the job file keeps it: the job with both verdicts as the result screens and
// the page give them.
PassRecord RecordOf(const AlignmentJob& job) {
  PassRecord pass;
  pass.job = job;
  const Tolerances tolerances = TolerancesOf(job);
  pass.verticalAcceptable = IsAcceptable(job.results.vertical.shaftEndOffset, job.results.vertical.slope, tolerances);
  pass.horizontalAcceptable = IsAcceptable(job.results.horizontal.shaftEndOffset, job.results.horizontal.slope, tolerances);
  return pass;
}

// Every missing folder of path's folder, private to the user as the state folder is.
bool MakeFolders(const std::string& file) {
  // Starting at 1 skips the root's slash, which would give an empty folder name. The part after
  // the last slash is the file and is not made: /home/u/a.korva tries /home, then /home/u.
  for (std::size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
    const std::string folder = file.substr(0, slash);
    // A folder that exists already is no failure. On any other error the callers build their
    // message from errno, so nothing that changes it may come in between.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

// The store is held by reference and must outlive the keeper. latest_ starts as the store's job,
// so a restart before the first save has something to give back.
JobStoreKeeper::JobStoreKeeper(JobStore& store, std::string printerDestination, bool reloadAtRestart,
                               std::function<std::time_t()> now)
    : store_(store),
      printerDestination_(std::move(printerDestination)),
      reloadAtRestart_(reloadAtRestart),
      now_(std::move(now)),
      latest_(store.Job()) {}

void JobStoreKeeper::FieldStored(const AlignmentJob& job) {
  latest_ = job;
  Report(store_.SaveJob(latest_));
}

void JobStoreKeeper::PassComplete(const AlignmentJob& job) {
  latest_ = job;
  PassRecord pass = RecordOf(latest_);
  pass.recordedAt = Now();
  Report(store_.AppendPass(pass));
}

void JobStoreKeeper::PassAmended(const AlignmentJob& pass, const AlignmentJob& job) {
  latest_ = job;
  Report(store_.AmendLastPass(RecordOf(pass), latest_));
}

void JobStoreKeeper::PrintEnded(int faultNumber) {
  Report(store_.AddPrintNote({Now(), printerDestination_, faultNumber}));
}

// What a restart empties comes back from what was last saved (or tried), so that not
// even a save that failed loses a value to the restart.
std::vector<std::vector<std::string>> JobStoreKeeper::PassHistoryPages() const {
  return HistoryPage(store_.Excerpt(kHistoryPageLatest));
}

void JobStoreKeeper::JobEmptied(AlignmentJob& job) {
  // Without the reload the job stays emptied, while latest_ keeps the old values until the next
  // event copies the job.
  if (reloadAtRestart_) job = latest_;
  if (trouble_) SetSoftKeyMark("UNSAVED");  // the restart has cleared the soft-key line's
}

std::optional<SaveTrouble> JobStoreKeeper::QuitAsked(const AlignmentJob& job) {
  latest_ = job;
  Report(store_.SaveJob(latest_), false);
  return trouble_;
}

std::string JobStoreKeeper::SaveAtEnd(const AlignmentJob& job) {
  latest_ = job;
  const SaveResult result = store_.SaveJob(latest_);
  if (result.saved) return {};
  const std::string since = trouble_ ? trouble_->since : Now().substr(11, 5);
  std::string line = store_.Path() + ": the job could not be saved since " + since + " (" + result.why + ")";
  const std::string lost = store_.Unsaved(latest_);
  if (!lost.empty()) line += "; not in the file: " + lost;
  return line;
}

std::string JobStoreKeeper::Now() const { return LocalTimeText(now_()); }

void JobStoreKeeper::Report(const SaveResult& result, bool window) {
  if (result.saved) {
    if (trouble_) SetSoftKeyMark("");
    trouble_.reset();
    return;
  }
  if (trouble_) {
    // Only the reason is renewed; since stays at the first failure, and no second window opens.
    trouble_->why = result.why;
    return;
  }
  trouble_ = SaveTrouble{store_.Path(), Now().substr(11, 5), result.why};
  SetSoftKeyMark("UNSAVED");
  if (window) ShowSaveErrorWindow(store_.Path(), result.why);
}

KeptJob OpenKeptJob(const Options& options) {
  KeptJob kept;
  if (!options.jobFile.empty() || options.resume) {
    std::string path = options.jobFile;
    if (options.resume) {
      path = LastJobPath();
      if (path.empty()) throw JobFileError("no last job to resume: neither XDG_STATE_HOME nor HOME is set");
      if (!MakeFolders(path)) throw JobFileError(path + ": " + std::strerror(errno));
    }
    kept.file = JobFile::Open(path, JobFile::Start::Keep, options.resume ? JobFile::Owner::Korva : JobFile::Owner::User,
                              options.units, options.wholeCheck ? JobFile::Check::Whole : JobFile::Check::Deferred,
                              options.method);
    kept.reloadAtRestart = true;
    kept.notice = kept.file->Notice();
  }
  return kept;
}

KeptJob OpenLastJob(JobUnits units, JobMethod method) {
  KeptJob kept;
  const std::string path = LastJobPath();
  if (path.empty()) {
    kept.notice = "this run's job was not kept: neither XDG_STATE_HOME nor HOME is set";
    return kept;
  }
  try {
    if (!MakeFolders(path)) throw JobFileError(path + ": " + std::strerror(errno));
    kept.file = JobFile::Open(path, JobFile::Start::Afresh, JobFile::Owner::Korva, units, JobFile::Check::Passes,
                              method);
  } catch (const JobFileError& e) {
    kept.notice = std::string("this run's job was kept in memory only: ") + e.what();
  }
  return kept;
}

std::string LastJobPath() {
  // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules say.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::string(state) + "/korva/last.korva";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, since the path would otherwise begin at the root folder.
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state/korva/last.korva";
  return {};
}

std::string LocalTimeText(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  std::string out(text, n);
  // strftime writes the offset as +0100.
  if (out.size() >= 5) out.insert(out.size() - 2, ":");
  return out;
}

}  // namespace korva
