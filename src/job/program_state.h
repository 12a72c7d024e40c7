#pragma once
// The program-wide values: what lives from one start-up to the next rather than inside
// one call. ResetProgram() (job/program.h) brings every one of them back to its start-up
// state; the restart point and every test start from it.
//
// Values that more than one file reads or writes are members of ProgramState below, held
// by the Program. The private values of the screen and input layers, which nothing
// outside their .cpp file names (the screen grid, the window stack, the function-key
// table, the key wait), are a plain struct in that file, reached through
// ProgramPart<ThatStruct>(): the struct registers itself with the reset the first time it
// is used. Either way a struct's default member initialisers are its start-up state, so a
// new value is one new member with its initialiser, and nothing else has to know of it.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "job/job.h"

namespace korva {

// The screen in use, for F1; each screen sets it when it starts.
enum class HelpContext {
  kNone,
  kProjectInformation,  // also left by the allowable misalignment window
  kEquipmentDimensions,
  kDesiredReadings,
  kGrowthAndSag,
  kActualReadings,
  kVerticalResults,
  kHorizontalResults,
  kRimFaceReadings,  // the readings of a rim-and-face job, in place of the actual readings
  kRimFaceDesiredReadings,  // the desired readings screen of a rim-and-face job
};

// The help of a window that brings its own (the tool windows): a caption and the text
// lines from window row 2 on.
struct HelpPage {
  const char* caption;
  std::span<const char* const> lines;
};

// What F1 shows, one value: the help of the screen in use, or the page of the window
// open over it that brings its own (dialogs/help_window.h).
struct HelpTopic {
  HelpTopic() = default;
  HelpTopic(HelpContext inUse) : screen(inUse) {}  // NOLINT(google-explicit-constructor): a screen is its own topic
  explicit HelpTopic(const HelpPage& own) : page(&own) {}

  // The screen in use; F1 shows its help when no window brings a page.
  HelpContext screen = HelpContext::kNone;
  const HelpPage* page = nullptr;

  friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

struct ProgramState {
  AlignmentJob job;

  HelpTopic help;

  // The name and title of the title line, set at every start-up.
  std::string programName;
  std::string programTitle;

  // The message of the failed input check, lines 1 to 4 of the Input Error window.
  std::array<std::string, 4> inputErrorLines;

  // 1 when the user confirmed the last print, 0 otherwise; set before it is read.
  int printConfirmed = 0;

  // From a pass's computation to the end of its horizontal results screen, the job as it
  // stood then (job/shown_pass.h), and that pass as last taken into the job.
  std::optional<AlignmentJob> shownPass;
  AlignmentJob shownPassTaken;

  // Whether a fault that reaches the top goes to the error window (from start-up step 5 on).
  bool faultTrapArmed = false;
};

// Every part back to its start-up state (ResetProgram also resets the ProgramState).
void ResetProgramParts();

namespace program_state_detail {
void RegisterReset(void (*reset)());
}  // namespace program_state_detail

// The one instance of a subsystem's state struct. A part is registered on first use; one
// never used is still in its start-up state, so the reset has nothing to do for it.
template <typename Part>
Part& ProgramPart() {
  static Part part;
  static const bool registered = [] {
    program_state_detail::RegisterReset([] { part = Part{}; });
    return true;
  }();
  (void)registered;
  return part;
}

}  // namespace korva
