#include "tools/soft_foot_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "compute/soft_foot.h"
#include "dialogs/help_window.h"
#include "input/field_editor.h"
#include "job/cp437.h"
#include "job/job_fields.h"
#include "job/job_keeper.h"
#include "job/shown_pass.h"
#include "job/text_to_number.h"
#include "job/units.h"
#include "platform/key.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "screen/window_style.h"

namespace korva {

namespace {

constexpr int kTop = 5;
constexpr int kLeft = 11;
constexpr int kFirstFootRow = 4;  // window rows of the four feet, in Foot order
constexpr int kFieldOffset = 23;  // window column of the reading boxes
constexpr int kVerdictOffset = 31;
// "SOFT FOOT: shim " takes 16 of these columns, which leaves 11 for the amount and its unit. Text
// beyond the width would not be wiped by the next verdict.
constexpr int kVerdictWidth = 27;
constexpr int kWorstRow = 9;

constexpr const char* kHelpLines[] = {
    "Soft foot: a foot of the moveable machine that does not sit flat, so that",
    "tightening its bolt bends the frame. Find and shim it before any readings.",
    "",
    "With every bolt tight, set a dial indicator on one foot at zero, loosen",
    "that foot's bolt and type the dial's reading (in the job's units); tighten",
    "it again and go on to the next foot. Up, Down and Enter move between the",
    "feet; Esc leaves the window. The readings are kept with the job; F2 empties",
    "them.",
    "",
    "A reading above the limit (2 mils, 0.06 mm) is a SOFT FOOT: shim that foot",
    "by the amount shown and check it again; the worst foot moved the most. A",
    "pass keeps its first check (as found) and its last (as corrected).",
    "",
    "Left and right as seen standing behind the moveable machine, looking at",
    "the stationary one, as for the readings and the horizontal results.",
};
constexpr HelpPage kHelp{" Soft Foot Check Help ", kHelpLines};

// Up goes to the previous foot, Down and Enter to the next, wrapping as on the screens.
int NextFoot(int current, Key key) {
  if (key == KeyUp) return current == 1 ? 4 : current - 1;
  if ((KeyDown | KeyEnter).Has(key)) return current == 4 ? 1 : current + 1;
  return current;
}

// An unread foot gives an empty text, which WriteLine turns into a blank verdict.
std::string VerdictText(const SoftFootCheck& check, std::size_t foot, const UnitsTable& units) {
  switch (check.verdict[foot]) {
    case FootVerdict::kNotRead: return "";
    case FootVerdict::kNotANumber: return "NOT A NUMBER";
    case FootVerdict::kSound: return "OK";
    case FootVerdict::kSoft: return "SOFT FOOT: shim " + SoftFootAmount(check.amount[foot]) + " " + units.amountUnit;
  }
  return "";
}

// The blanks go first, so that "OK" leaves nothing of a longer "SOFT FOOT" line behind it.
void WriteLine(int row, int offset, int width, const std::string& text) {
  WindowText(row, offset, std::string(static_cast<std::size_t>(width), ' '));
  WindowText(row, offset, text);
}

void ShowVerdicts(const AlignmentJob& job) {
  const UnitsTable& units = UnitsOf(job.units);
  const SoftFootCheck check = CheckSoftFoot(job.softFootReading, TextDecimal(units.softFootLimit));
  for (std::size_t foot = 0; foot < kFootNames.size(); ++foot)
    WriteLine(kFirstFootRow + static_cast<int>(foot), kVerdictOffset, kVerdictWidth, VerdictText(check, foot, units));
  std::string worst = "Worst foot: none read";
  if (check.worst >= 0) {
    const auto foot = static_cast<std::size_t>(check.worst);
    worst = std::string("Worst foot: ") + kFootNames[foot] + ", " + SoftFootAmount(check.amount[foot]) + " " +
            units.amountUnit;
  }
  WriteLine(kWorstRow, 3, 54, worst);
}

// A check is an opening of the window that changed a reading. The pass's first one is as
// found; a later one is as corrected, and the first is then kept beside it.
void KeepChecks(Program& program, AlignmentJob& job, const std::array<TypedNumber, 4>& before, bool first) {
  if (job.softFootReading == before) return;
  if (first) {
    job.softFootChecks = 1;
    job.softFootFound = {};
  } else {
    if (std::all_of(job.softFootFound.begin(), job.softFootFound.end(),
                    [](const TypedNumber& reading) { return reading.IsEmpty(); }))
      job.softFootFound = before;
    job.softFootChecks = 2;
  }
  NoteFieldStored(program);
}

}  // namespace

const HelpPage& SoftFootHelp() { return kHelp; }

void SoftFootWindow(Program& program) {
  WindowScope scope;
  const HelpPageScope help(program, kHelp);
  SetPrintColours(kLightGrey, kBlue, kBlue);
  OpenWindow(kTop, kLeft, 12, 60, kFormWindow);
  WindowCaption(2, kFormCaption, " Soft Foot Check ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  WindowText(1, 3, "Loosen one bolt at a time and type the dial reading at");
  AlignmentJob& job = JobInView(program.state);  // on a result screen its pass's readings
  const UnitsTable& units = UnitsOf(job.units);
  WindowText(2, 3, units.softFootNote);

  for (std::size_t foot = 0; foot < kFootNames.size(); ++foot) {
    const int row = kFirstFootRow + static_cast<int>(foot);
    std::string label = kFootNames[foot];
    label.resize(12, ' ');
    WindowText(row, 3, label + "[" + units.amountUnit + "]");
    PrintAt(kTop + row, kLeft + kFieldOffset, job.softFootReading[foot].text);
  }
  ShowVerdicts(job);
  // The pass's first check, when a later one changed it.
  const std::string found = SoftFootSummary(job.softFootFound, TextDecimal(units.softFootLimit));
  if (!found.empty()) WriteLine(kWorstRow + 1, 3, 54, Cp437Text("As found: ") + found.substr(0, 44));

  // The pass's first check clears what an earlier pass found.
  const bool first = job.softFootChecks == 0;
  const std::array<TypedNumber, 4> before = job.softFootReading;

  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc;
  int current = 1;
  Key lastKey;
  while (lastKey != KeyEsc) {
    const auto foot = static_cast<std::size_t>(current - 1);
    TypedNumber& reading = job.softFootReading[foot];
    lastKey = EditTextField(program, exitKeys, RuleOf(job, reading).width, kLeft + kFieldOffset,
                            kTop + kFirstFootRow + current - 1, "#", reading, 0);
    ShowVerdicts(job);
    current = NextFoot(current, lastKey);
  }
  KeepChecks(program, job, before, first);
}

}  // namespace korva
