#include "tools/speed_tolerance_window.h"

#include <cmath>
#include <string>

#include "dialogs/help_window.h"
#include "dialogs/menu.h"
#include "input/field_editor.h"
#include "input/key_codes.h"
#include "job/format_number.h"
#include "job/job_keeper.h"
#include "job/shown_pass.h"
#include "job/text_to_number.h"
#include "job/units.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "screen/window_style.h"
#include "tools/suggested_tolerances.h"

namespace korva {

namespace {

constexpr int kTop = 5;
constexpr int kLeft = 8;
constexpr int kWidth = 66;
constexpr int kSpeedRow = 2;  // window rows
constexpr int kFieldOffset = 24;
constexpr int kFieldWidth = 5;
constexpr int kStatusRow = 4;
constexpr int kAcceptableRow = 7;
constexpr int kExcellentRow = 8;
constexpr int kSetRow = 13;

constexpr const char* kHelpLines[] = {
    "Type the machine's running speed in RPM and press Enter: the window shows",
    "the suggested tolerances of the table row for that speed. A speed between",
    "two rows takes the row of the next higher speed (the tighter figures); a",
    "speed above the last row takes the last row.",
    "",
    "Then choose the acceptable or the excellent figures: they become the job's",
    "offset and angular tolerances, as if typed with F3. Esc sets nothing.",
    "",
    "The figures are for short flexible couplings. Spacer and rigid couplings",
    "take the coupling maker's figures.",
};
constexpr HelpPage kHelp{" Tolerances by Speed Help ", kHelpLines};

// The table of the job's tolerance units.
std::span<const SuggestedTolerances> Table(const UnitsTable& units) {
  return units.metricSpeedTable ? MetricTolerancesBySpeed() : InchTolerancesBySpeed();
}

void WriteLine(int row, const std::string& text) {
  WindowText(row, 1, std::string(static_cast<std::size_t>(kWidth - 2), ' '));
  WindowText(row, 3, text);
}

std::string Figure(double value) { return FormatNumber("##.##", value); }

// The speed of a text, or 0 for one that is refused: not wholly a number, or not above 0.
// A number too large for a double ("1e999") is above the table like any other.
double SpeedOf(const std::string& text) {
  if (!IsNumberText(text)) return 0;
  const double rpm = TextToNumber(text);
  return rpm > 0 ? rpm : 0;
}

std::string Trimmed(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

std::string Rpm(double rpm) { return Trimmed(FormatNumber("########", rpm)); }

void ShowRow(const UnitsTable& units, double rpm) {
  WriteLine(kSetRow, "");
  if (rpm <= 0) {
    WriteLine(kStatusRow, "Type the running speed and press Enter.");
    WriteLine(kAcceptableRow, "  Acceptable");
    WriteLine(kExcellentRow, "  Excellent");
    return;
  }
  const SpeedRow found = RowForSpeed(Table(units), rpm);
  const SuggestedTolerances& row = *found.row;
  WriteLine(kStatusRow, found.aboveTable ? "Above the table: the figures of its last row, " + Rpm(row.rpm) + " RPM."
                                         : "Suggested tolerances of the " + Rpm(row.rpm) + " RPM row:");
  WriteLine(kAcceptableRow, "  Acceptable          " + Figure(row.offsetAcceptable) + "                " +
                                Figure(row.angularAcceptable));
  WriteLine(kExcellentRow, "  Excellent           " + Figure(row.offsetExcellent) + "                " +
                               Figure(row.angularExcellent));
}

// The choice of figures over the lower part of the window; 0 for Esc.
int ChooseFigures() {
  OpenWindow(kTop + 9, kLeft + 18, 4, 30, kChoiceMenuWindow);
  WindowCaption(2, kChoiceMenuCaption, "Set Tolerances");
  const int choice = ChooseFromList({"  Acceptable Figures", "  Excellent Figures"}, 1, kChoiceMenuBar);
  CloseWindow();
  return choice;
}

void SetTolerances(AlignmentJob& job, double rpm, int choice) {
  const UnitsTable& units = UnitsOf(job.units);
  const SuggestedTolerances& row = *RowForSpeed(Table(units), rpm).row;
  const bool acceptable = choice == 1;
  job.offsetTolerance = acceptable ? row.offsetAcceptable : row.offsetExcellent;
  job.angularTolerance = acceptable ? row.angularAcceptable : row.angularExcellent;
  job.toleranceSource = Rpm(row.rpm) + " RPM row, short flexible coupling, " + (acceptable ? "acceptable" : "excellent") +
                        " figures";
  NoteFieldStored();
  WriteLine(kSetRow, std::string("Set to the ") + (acceptable ? "acceptable" : "excellent") + " figures: " +
                         Trimmed(Figure(job.offsetTolerance)) + " " + units.amountUnit + ", " +
                         Trimmed(Figure(job.angularTolerance)) + " " + units.angularUnit + ".");
}

}  // namespace

void SpeedToleranceWindow(const ProgramContext& context) {
  WindowScope scope;
  const HelpPageScope help(context, kHelp);
  SetPrintColours(kLightGrey, kBlue, kBlue);
  OpenWindow(kTop, kLeft, 16, kWidth, kFormWindow);
  WindowCaption(2, kFormCaption, " Tolerances by Speed ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  WindowText(kSpeedRow, 3, "Running Speed [RPM]");
  const UnitsTable& units = UnitsOf(JobInView().units);
  WindowText(6, 3, units.speedTableHeader);
  WindowText(10, 3, "The figures are for short flexible couplings; spacer and");
  WindowText(11, 3, "rigid couplings take the coupling maker's figures.");

  AlignmentJob& job = JobInView();  // on a result screen its pass's tolerances
  std::string text = job.runningSpeedText;
  PrintAt(kTop + kSpeedRow, kLeft + kFieldOffset, text);
  ShowRow(units, SpeedOf(text));

  const std::string exitKeys = KeyEnter + KeyEsc;
  for (;;) {
    const KeyCode key =
        EditTextField(exitKeys, kFieldWidth, kLeft + kFieldOffset, kTop + kSpeedRow, "#", text, 0);
    const double rpm = SpeedOf(text);
    // The job keeps a speed only when it is one: the printed page never shows a refused text.
    if (rpm > 0 || text.find_first_not_of(' ') == std::string::npos) {
      job.runningSpeedText = text;
      NoteFieldStored();
    }
    if (key == KeyEsc) return;
    if (rpm <= 0) {
      ShowRow(units, 0);
      WriteLine(kStatusRow, "Refused: the speed must be a number above 0.");
      continue;
    }
    ShowRow(units, rpm);
    if (const int choice = ChooseFigures(); choice != 0) SetTolerances(job, rpm, choice);
  }
}

}  // namespace korva
