#include "job/job_keeper.h"

#include "job/shown_pass.h"

namespace korva {

JobKeeper*& TheJobKeeper() {
  static JobKeeper* keeper = nullptr;
  return keeper;
}

void NoteFieldStored() {
  if (TakeShownPassChanges()) {
    NotePassAmended();
  } else if (JobKeeper* keeper = TheJobKeeper()) {
    keeper->FieldStored();
  }
}

void NotePassAmended() {
  TakeShownPassChanges();
  if (JobKeeper* keeper = TheJobKeeper()) keeper->PassAmended(JobInView());
}

void NotePassComplete() {
  if (JobKeeper* keeper = TheJobKeeper()) keeper->PassComplete();
}

void NotePrintEnded(int faultNumber) {
  if (JobKeeper* keeper = TheJobKeeper()) keeper->PrintEnded(faultNumber);
}

void NoteJobEmptied(AlignmentJob& job) {
  if (JobKeeper* keeper = TheJobKeeper()) keeper->JobEmptied(job);
}

std::optional<SaveTrouble> NoteQuitAsked() {
  if (JobKeeper* keeper = TheJobKeeper()) return keeper->QuitAsked();
  return std::nullopt;
}

std::vector<std::vector<std::string>> KeptHistoryPages() {
  if (JobKeeper* keeper = TheJobKeeper()) return keeper->PassHistoryPages();
  return {};
}

}  // namespace korva
