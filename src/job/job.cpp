/*
 * Gives access to the one job and empties its typed entries in place.
 */
#include "job/job.h"

#include "job/program_state.h"

namespace korva {

// ResetProgramState assigns over this same object, so a reference held across a reset stays valid.
AlignmentJob& TheJob() { return TheProgramState().job; }

void AlignmentJob::ClearEntries() {
  d1CouplingSpan = 0;
  d2HubToFrontFoot = 0;
  d3FootToFoot = 0;
  stationaryToInboardFeet = 0;
  stationaryFootToFoot = 0;
  bracketSagText.clear();
  frontFootOffsetText.clear();
  rearFootOffsetText.clear();
  for (auto& dial : desiredReadingText)
    for (auto& text : dial) text.clear();
  for (auto& dial : actualReadingText)
    for (auto& text : dial) text.clear();
  for (auto& text : softFootReadingText) text.clear();
}

}  // namespace korva
