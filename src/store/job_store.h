#pragma once
// What keeps a job: its values, its passes and their prints. The job file is the one
// the program uses; tests put others in its place.
#include <string>
#include <vector>

#include "job/job.h"
#include "store/pass_record.h"

namespace korva {

struct SaveResult {
  bool saved = true;
  std::string why;  // when not saved: the reason, one line ("database or disk is full")
};

class JobStore {
 public:
  virtual ~JobStore() = default;
  virtual const std::string& Path() const = 0;
  // The job as the store holds it.
  virtual AlignmentJob Job() const = 0;
  // Each call keeps what it is given together with whatever an earlier failed call did
  // not, or keeps nothing and says why; what it did not keep goes with the next call.
  virtual SaveResult SaveJob(const AlignmentJob& job) = 0;
  // A pass that reached the result screens, with its job saved as SaveJob does.
  virtual SaveResult AppendPass(const PassRecord& pass) = 0;
  // A print of the last pass appended in this run.
  virtual SaveResult AddPrintNote(const PrintNote& note) = 0;
  // What the store lacks of job and of the passes and prints it was given, in words
  // ("2 values (company, engineer) and 1 pass"); empty when it holds everything.
  virtual std::string Unsaved(const AlignmentJob& job) const {
    (void)job;
    return {};
  }
  // The last pass appended in this run with its job and verdicts now as pass has them (a
  // result screen has changed them; its time and prints stay), and job saved as SaveJob
  // does. A store that keeps no passes keeps the job.
  virtual SaveResult AmendLastPass(const PassRecord& pass, const AlignmentJob& job) {
    (void)pass;
    return SaveJob(job);
  }
  // Every pass the store keeps, oldest first, with its prints; those not yet written
  // included. Empty when the store keeps no history or cannot read it.
  virtual std::vector<PassRecord> Passes() const { return {}; }
  // The first pass and the latest ones, as a history page shows them; the store reads no
  // more of its passes than these.
  virtual PassExcerpt Excerpt(std::size_t latest) const {
    PassExcerpt excerpt;
    std::vector<PassRecord> passes = Passes();
    excerpt.count = passes.size();
    for (std::size_t i = 0; i < passes.size(); ++i) {
      if (i == 0 || i + latest >= passes.size()) excerpt.passes.emplace_back(i, std::move(passes[i]));
    }
    return excerpt;
  }
};

}  // namespace korva
