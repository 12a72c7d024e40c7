#pragma once
// Where the screens tell that the job has changed, so that it can be kept. The program
// connects a keeper at start-up (the job file); with none connected, as in the tests of
// single screens, the calls do nothing. A save that fails never ends or restarts the
// program: the keeper says so in a window and tries again at the next call.
#include <optional>
#include <string>
#include <vector>

#include "job/job.h"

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
  virtual void FieldStored() = 0;
  // A pass has been computed and goes to the result screens.
  virtual void PassComplete() = 0;
  // A confirmed print of the pass has ended: 0 printed, else its run-time error number.
  virtual void PrintEnded(int faultNumber) = 0;
  // A result screen has changed its pass (job/shown_pass.h: the tolerances, a tool's
  // values): the last pass is kept as pass now is, with its verdicts anew, and the job in
  // hand as FieldStored keeps it. A keeper that keeps no passes keeps the job.
  virtual void PassAmended(const AlignmentJob& pass) {
    (void)pass;
    FieldStored();
  }
  // The restart point has emptied the job: the keeper may give back the job it keeps.
  virtual void JobEmptied(AlignmentJob& job) = 0;
  // The user asks to quit: the keeper saves once more, and says why the job is not saved
  // when that fails too.
  virtual std::optional<SaveTrouble> QuitAsked() { return std::nullopt; }
  // The history page of a print (report/history_page.h) from the passes the keeper
  // keeps, each page as lines of code page 437 text; none when there are fewer than two.
  virtual std::vector<std::vector<std::string>> PassHistoryPages() const { return {}; }
};

JobKeeper*& TheJobKeeper();

// Tell the keeper, when there is one. A value stored while a pass is shown that changed the
// pass amends it (NotePassAmended).
void NoteFieldStored();
void NotePassComplete();
void NotePrintEnded(int faultNumber);
// The pass in view (JobInView) amends the last pass.
void NotePassAmended();
void NoteJobEmptied(AlignmentJob& job);
std::optional<SaveTrouble> NoteQuitAsked();
// The keeper's history pages; none without a keeper.
std::vector<std::vector<std::string>> KeptHistoryPages();

}  // namespace korva
