#pragma once
// Where the screens tell that the job has changed, so that it can be kept. The program
// holds the keeper (the job file's, Program::keeper); with none, as in the tests of
// single screens, the calls do nothing. A save that fails never ends or restarts the
// program: the keeper says so in a window and tries again at the next call.
#include <optional>
#include <string>
#include <vector>

#include "job/job.h"
#include "job/program.h"

namespace korva {

// Why the job in memory is not all in its file: since when saves fail ("10:41") and why.
struct SaveTrouble {
  std::string file;
  std::string since;
  std::string why;
};

class JobKeeper {
 public:
  virtual ~JobKeeper() = default;
  // A field, the criterion choice or the clear key has stored a value in the job.
  virtual void FieldStored(const AlignmentJob& job) = 0;
  // The pass of job has been computed and goes to the result screens.
  virtual void PassComplete(const AlignmentJob& job) = 0;
  // A confirmed print of the pass has ended: 0 printed, else its run-time error number.
  virtual void PrintEnded(int faultNumber) = 0;
  // A result screen has changed its pass (job/shown_pass.h: the tolerances, a tool's
  // values): the last pass is kept as pass now is, with its verdicts anew, and the job in
  // hand as FieldStored keeps it. A keeper that keeps no passes keeps the job.
  virtual void PassAmended(const AlignmentJob& pass, const AlignmentJob& job) {
    (void)pass;
    FieldStored(job);
  }
  // The restart point has emptied the job: the keeper may give back the job it keeps.
  virtual void JobEmptied(AlignmentJob& job) = 0;
  // The user asks to quit: the keeper saves job once more, and says why it is not saved
  // when that fails too.
  virtual std::optional<SaveTrouble> QuitAsked(const AlignmentJob& job) {
    (void)job;
    return std::nullopt;
  }
  // The history page of a print (report/history_page.h) from the passes the keeper
  // keeps, each page as lines of code page 437 text; none when there are fewer than two.
  virtual std::vector<std::vector<std::string>> PassHistoryPages() const { return {}; }
};

// Tell the program's keeper, when there is one. A value stored while a pass is shown that
// changed the pass amends it (NotePassAmended).
void NoteFieldStored(Program& program);
void NotePassComplete(Program& program);
void NotePrintEnded(Program& program, int faultNumber);
// The pass in view (JobInView) amends the last pass.
void NotePassAmended(Program& program);
// The restart point has emptied the program's job.
void NoteJobEmptied(Program& program);
std::optional<SaveTrouble> NoteQuitAsked(Program& program);
// The keeper's history pages; none without a keeper.
std::vector<std::vector<std::string>> KeptHistoryPages(const Program& program);

}  // namespace korva
