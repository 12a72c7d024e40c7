#pragma once
// The job file: an SQLite database holding the job in hand and the history of its passes.
// Every save is one transaction, committed durably before the call returns; a save that
// fails loses nothing, since whatever it did not write goes with the next one.
#include <cstdint>
#include <memory>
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

  // Opens path for this run, so that no other KORVA can open it until this one ends.
  // Throws JobFileError for a file that is not a KORVA job (left exactly as it was), one
  // of a newer format, one that is in use, or a read-only file or folder.
  static std::unique_ptr<JobFile> Open(const std::string& path, Start start);
  ~JobFile() override;
  JobFile(const JobFile&) = delete;
  JobFile& operator=(const JobFile&) = delete;

  const std::string& Path() const override { return path_; }
  // A value the file lacks is the reset record's.
  AlignmentJob Job() const override { return saved_; }
  // Writes the values of job that differ from the file's, in one transaction with
  // whatever an earlier failure left unwritten. Nothing to write costs nothing.
  SaveResult SaveJob(const AlignmentJob& job) override;
  SaveResult AppendPass(const PassRecord& pass) override;
  SaveResult AddPrintNote(const PrintNote& note) override;

  // The schema's format number, kept in the file's user_version.
  static constexpr int kFormatVersion = 1;
  // The file's application_id: "KORV".
  static constexpr std::uint32_t kApplicationId = 0x4B4F5256;

 private:
  explicit JobFile(std::string path);
  void Connect(bool fresh);
  void ReleaseConnection();
  void FollowPath();
  SaveResult Flush(const AlignmentJob* job);

  std::string path_;
  int lockFd_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::unique_ptr<Database> db_;
  AlignmentJob saved_;                   // what the file holds
  std::vector<PassRecord> unwrittenPasses_;
  std::vector<PrintNote> unwrittenNotes_;  // of the last pass written
  std::int64_t lastPassId_ = 0;            // written in this run; 0 none
};

// The passes of the file at path, oldest first, with their prints. The file is only read;
// JobFileError when it is not a KORVA job.
std::vector<PassRecord> ReadHistory(const std::string& path);

}  // namespace korva
