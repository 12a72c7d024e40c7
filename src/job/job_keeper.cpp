#include "job/job_keeper.h"

#include "job/shown_pass.h"

namespace korva {

void NoteFieldStored(Program& program) {
  if (TakeShownPassChanges(program.state)) {
    NotePassAmended(program);
  } else if (JobKeeper* keeper = program.keeper) {
    keeper->FieldStored(program.state.job);
  }
}

void NotePassAmended(Program& program) {
  TakeShownPassChanges(program.state);
  if (JobKeeper* keeper = program.keeper) keeper->PassAmended(JobInView(program.state), program.state.job);
}

void NotePassComplete(Program& program) {
  if (JobKeeper* keeper = program.keeper) keeper->PassComplete(program.state.job);
}

void NotePrintEnded(Program& program, int faultNumber) {
  if (JobKeeper* keeper = program.keeper) keeper->PrintEnded(faultNumber);
}

void NoteJobEmptied(Program& program) {
  if (JobKeeper* keeper = program.keeper) keeper->JobEmptied(program.state.job);
}

std::optional<SaveTrouble> NoteQuitAsked(Program& program) {
  if (JobKeeper* keeper = program.keeper) return keeper->QuitAsked(program.state.job);
  return std::nullopt;
}

std::vector<std::vector<std::string>> KeptHistoryPages(const Program& program) {
  if (const JobKeeper* keeper = program.keeper) return keeper->PassHistoryPages();
  return {};
}

}  // namespace korva
