#pragma once
// The job file: an SQLite database holding the job in hand and the history of its passes.
// Every save is one transaction, committed durably before the call returns; a save that
// fails loses nothing, since whatever it did not write goes with the next one.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

#include "job/job.h"
#include "store/job_store.h"
#include "store/pass_record.h"

namespace korva {

class Database;

// Why a file cannot be used: one line that names the file, for standard error.
class JobFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JobFile : public JobStore {
 public:
  enum class Start {
    Keep,    // the job that the file holds goes on (a missing file is created)
    Afresh,  // the file is emptied first (the last-job file, started anew at each start)
  };
  enum class Owner {
    User,   // a file the user names: a symbolic link to it is followed, once
    Korva,  // the last-job file: KORVA's own, in a folder of the user's (reached through
            // links or not), never a link itself nor a file of more than one name; made
            // private (0600, its folder 0700)
  };

  // Opens path for this run, so that no other KORVA can open it until this one ends.
  // Throws JobFileError for a file that is not a KORVA job, one of a newer format, one
  // that is in use, or a read-only file or folder: every check runs before anything is
  // written, and a refused file and its folder are left exactly as they were. A new job (a
  // new or empty file, or one started afresh) is in the given units, inch when none are
  // given; a job the file holds keeps its own, and units given that differ from them
  // refuse the file; the same holds for the method (reverse when none is given, and a
  // file that names none holds a reverse-indicator job). A file of an older format is
  // brought up to the present one.
  enum class Check {
    Passes,    // the header, the tables, the job and every pass, before Open returns
    Deferred,  // the same, but only the job and the last pass before Open returns: the
               // other passes are judged on another thread, and FinishOpening says
    Whole,     // as Passes, and every page of the file read and checked
    Job,       // the header, the tables, the job and the last pass: a caller that reads
               // only some passes (a print's page) has each judged where it reads it, so
               // that its cost does not grow with the history
  };
  // Every page is read and checked also when a log of a killed run is found beside the
  // file; elsewhere damage is found where it is read, and said where it is.
  static std::unique_ptr<JobFile> Open(const std::string& path, Start start, Owner owner = Owner::User,
                                       std::optional<JobUnits> units = std::nullopt, Check check = Check::Passes,
                                       std::optional<JobMethod> method = std::nullopt);
  // After Open with Check::Deferred: waits for the judgement of the passes, then makes the
  // file ready for writing. Empty when the file is good; else why it is refused, in the
  // line Open would have thrown, and the file is left as it was and let go.
  std::string FinishOpening();
  ~JobFile() override;
  JobFile(const JobFile&) = delete;
  JobFile& operator=(const JobFile&) = delete;

  const std::string& Path() const override { return name_; }
  // What the opening had to say (a log beside the file that was another file's), or empty.
  const std::string& Notice() const { return notice_; }
  // What the file lacks of job, and of the passes and prints not yet written, in words
  // ("3 values and 1 pass"); empty when the file holds everything.
  std::string Unsaved(const AlignmentJob& job) const override;
  // A value the file lacks is the reset record's.
  AlignmentJob Job() const override { return saved_; }
  // Writes the values of job that differ from the file's, in one transaction with
  // whatever an earlier failure left unwritten. Nothing to write costs nothing.
  SaveResult SaveJob(const AlignmentJob& job) override;
  SaveResult AppendPass(const PassRecord& pass) override;
  SaveResult AddPrintNote(const PrintNote& note) override;
  SaveResult AmendLastPass(const PassRecord& pass, const AlignmentJob& job) override;
  std::vector<PassRecord> Passes() const override;
  PassExcerpt Excerpt(std::size_t latest) const override;
  // A print of a pass of the file (1 the first, as --history numbers them), written at
  // once; not saved when the file has no such pass.
  SaveResult AddPrintNoteToPass(std::size_t number, const PrintNote& note);

  // The schema's format number, kept in the file's user_version.
  // 1: the first; 2: the job's units ("units", inch when a file of format 1 names none);
  // 3: the results and verdicts of the present rule, worked out again for older files;
  // 4: each value once (a typed number as its text, a result as its exact value), and the
  // results' centre lines. Each older format has its step (kFormatSteps).
  static constexpr int kFormatVersion = 4;
  // The first format whose results and verdicts follow the present rule (the offset at the
  // coupling centre and the angularity of the correction line; foot offsets raise the
  // target); those of older files are worked out again from their stored inputs.
  static constexpr int kFirstFormatOfTheRule = 3;
  // The first format that keeps the centre lines of the results; the job in hand of an
  // older file is given them from its stored inputs when it is read.
  static constexpr int kFirstFormatWithLines = 4;
  // The file's application_id: "KORV".
  static constexpr std::uint32_t kApplicationId = 0x4B4F5256;

 private:
  JobFile(std::string name, Owner owner, std::optional<JobUnits> units, Check check);
  void OpenWriter(bool isNew, JobUnits units, bool created, bool fresh, JobMethod method = JobMethod::reverse);
  void Connect(bool fresh);
  void ReleaseConnection();
  void Disown();
  void FollowPath();
  SaveResult Flush(const AlignmentJob* job);

  std::string name_;  // as given, for messages
  std::string path_;  // the file itself, links resolved
  Owner owner_;
  std::optional<JobUnits> units_;  // as asked for by the caller
  Check check_;
  std::future<std::string> judgement_;  // of the passes, while Check::Deferred waits
  std::optional<JobMethod> method_;
  std::string notice_;
  bool disowned_ = false;  // the log and index of the replaced file are gone
  int lockFd_ = -1;
  int logMarkFd_ = -1;  // the mark on the index beside path_ (MarkLogInUse)
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::unique_ptr<Database> db_;
  AlignmentJob saved_;                   // what the file holds
  std::vector<PassRecord> unwrittenPasses_;
  std::vector<PrintNote> unwrittenNotes_;  // of the last pass written
  std::int64_t lastPassId_ = 0;            // written in this run; 0 none
  std::optional<PassRecord> unwrittenAmendment_;  // of the last pass written: job and verdicts
  // The last pass written as this run left it: the amendment and print notes not yet saved.
  void OverlayUnwritten(PassRecord& lastWritten) const;
};

// The passes of the file at path, oldest first, with their prints. The file is only read
// (a log beside it that is another file's is left out, and notice says so); JobFileError
// when it is not a KORVA job.
std::vector<PassRecord> ReadHistory(const std::string& path, std::string* notice = nullptr);
// The first pass and the latest of those up to the one numbered upTo - 1, read without
// reading the others; refusals as ReadHistory's.
PassExcerpt ReadHistoryExcerpt(const std::string& path, std::size_t upTo, std::size_t latest);
// The same passes one at a time, so that memory does not grow with them: start is given
// their number and the last of them (an empty record when there is none), then each every
// pass with its number (0 the oldest). Every refusal comes before start is called.
void StreamHistory(const std::string& path, const std::function<void(std::size_t count, const PassRecord& last)>& start,
                   const std::function<void(const PassRecord& pass, std::size_t number)>& each,
                   std::string* notice = nullptr);

}  // namespace korva
