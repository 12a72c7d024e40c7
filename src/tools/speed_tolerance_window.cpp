#include "tools/speed_tolerance_window.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "compute/result_digits.h"
#include "compute/spacer_angles.h"
#include "compute/tool_notes_text.h"
#include "dialogs/help_window.h"
#include "dialogs/menu.h"
#include "input/field_editor.h"
#include "job/format_number.h"
#include "job/job_fields.h"
#include "job/job_keeper.h"
#include "job/shown_pass.h"
#include "job/text_to_number.h"
#include "job/units.h"
#include "platform/key.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "screen/window_style.h"
#include "tools/suggested_tolerances.h"
#include "tools/tool_scope.h"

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
constexpr int kCouplingRow = 3;
constexpr int kSpacerRow = 5;
constexpr int kNoteRow = 10;
constexpr int kAnglesRow = 15;  // the columns' header, then the vertical and horizontal planes
const std::array<const char*, 2> kCouplingNames = {"Short Flexible", "Spacer"};

constexpr const char* kHelpLines[] = {
    "Type the machine's running speed in RPM and press Enter: the window shows",
    "the suggested tolerances of the table row for that speed. A speed between",
    "two rows takes the row of the next higher speed (the tighter figures); a",
    "speed above the last row takes the last row.",
    "",
    "Then choose the acceptable or the excellent figures: they become the job's",
    "offset and angular tolerances, as if typed with F3. Esc sets nothing.",
    "",
    "The coupling kind (Down, then [CR] for the list): short flexible, or spacer",
    "when its flex planes are further apart than the flex-plane diameter. A",
    "spacer coupling is judged by the angle at each flex plane, between each",
    "shaft and the spacer: with the dials at the flex planes, each dial's half",
    "reading (corrected as the moves are) over the spacer length, which is D1",
    "while left at 0. Its figures set the flex-plane limit, shown and judged",
    "here and on the printed graph page; the result screens keep their rows and",
    "the F3 tolerances. Rigid couplings take the coupling maker's figures.",
};
constexpr HelpPage kHelp{" Tolerances by Speed Help ", kHelpLines};

constexpr const char* kAngleMask = "###.###";

// Blanks the 64 columns inside the frame before writing, so a shorter message leaves no tail and
// the frame at either side stays whole.
void WriteLine(int row, const std::string& text) {
  WindowText(row, 1, std::string(static_cast<std::size_t>(kWidth - 2), ' '));
  WindowText(row, 3, text);
}

std::string Figure(const Decimal& value) { return FormatNumber("##.##", value); }
std::string Figure(const char* tableFigure) { return Figure(TextDecimal(tableFigure)); }
// A table's figure as the tolerance's number field holds it.
TypedNumber Tolerance(const char* tableFigure) { return FieldNumber(TextDecimal(tableFigure)); }

// The speed of a text, or 0 for one that is refused: not wholly a number, or not above 0.
// A number too large for a double ("1e999") is above the table like any other.
double SpeedOf(const std::string& text) {
  if (!IsNumberText(text)) return 0;
  const double rpm = TextToNumber(text);
  return rpm > 0 ? rpm : 0;
}

// The text needs at least one character that is not a blank: for an empty or blank one substr
// would throw std::out_of_range.
std::string Trimmed(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

std::string Rpm(double rpm) { return Trimmed(FormatNumber("########", rpm)); }

bool Spacer(const AlignmentJob& job) { return job.couplingKind == 1; }

void ShowRow(const AlignmentJob& job, double rpm) {
  const UnitsTable& units = UnitsOf(job.units);
  WriteLine(kSetRow, "");
  WriteLine(6, Spacer(job) ? units.spacerTableHeader : units.speedTableHeader);
  if (rpm <= 0) {
    WriteLine(kStatusRow, "Type the running speed and press Enter.");
    WriteLine(kAcceptableRow, "  Acceptable");
    WriteLine(kExcellentRow, "  Excellent");
    return;
  }
  if (Spacer(job)) {
    const SpacerRow found = SpacerRowForSpeed(units.spacerTolerances, rpm);
    const SpacerTolerances& row = *found.row;
    WriteLine(kStatusRow, found.aboveTable ? "Above the table: the figures of its last row, " + Rpm(row.rpm) + " RPM."
                                           : "Suggested spacer tolerances of the " + Rpm(row.rpm) + " RPM row:");
    WriteLine(kAcceptableRow, "  Acceptable          " + Figure(row.acceptable));
    WriteLine(kExcellentRow, "  Excellent           " + Figure(row.excellent));
    return;
  }
  const SpeedRow found = RowForSpeed(units.speedTolerances, rpm);
  const SuggestedTolerances& row = *found.row;
  WriteLine(kStatusRow, found.aboveTable ? "Above the table: the figures of its last row, " + Rpm(row.rpm) + " RPM."
                                         : "Suggested tolerances of the " + Rpm(row.rpm) + " RPM row:");
  WriteLine(kAcceptableRow, "  Acceptable          " + Figure(row.offsetAcceptable) + "                " +
                                Figure(row.angularAcceptable));
  WriteLine(kExcellentRow, "  Excellent           " + Figure(row.offsetExcellent) + "                " +
                               Figure(row.angularExcellent));
}

void DrawCoupling(const AlignmentJob& job, std::uint8_t attr) {
  std::string name = kCouplingNames[Spacer(job) ? 1 : 0];
  name.resize(16, ' ');
  PutText(kTop + kCouplingRow, kLeft + kFieldOffset, name, attr);
}

// The spacer's length and the flex-plane angles of the last computation, judged against
// the flex-plane limit; for a short flexible coupling what the figures are for.
void ShowCouplingKind(const AlignmentJob& job) {
  const UnitsTable& units = UnitsOf(job.units);
  DrawCoupling(job, PrintAttr());
  for (int row = kAnglesRow - 1; row <= kAnglesRow + 2; ++row) WriteLine(row, "");
  if (!Spacer(job)) {
    WriteLine(kSpacerRow, "");
    WriteLine(kNoteRow, "The figures are for short flexible couplings; spacer and");
    WriteLine(kNoteRow + 1, "rigid couplings take the coupling maker's figures.");
    return;
  }
  WriteLine(kSpacerRow, std::string("Spacer Length [") + units.distanceUnit + "]");
  const FieldRule& length = RuleOf(job, job.spacerLength);
  PrintAt(kTop + kSpacerRow, kLeft + kFieldOffset, FormatNumber(MaskOf(length, units), job.spacerLength.value));
  PrintAt(kTop + kSpacerRow, kLeft + kFieldOffset + length.width + 1, job.spacerLength.value.IsAboveZero() ? "" : "(0: D1)");
  WriteLine(kNoteRow, "Spacer: flex planes further apart than their diameter.");
  WriteLine(kNoteRow + 1, "Judged by the angle at each flex plane: half a dial over L.");
  WriteLine(kAnglesRow - 1, std::string("Flex-Plane Angles [") + units.angularUnit + "], limit " +
                                Trimmed(Figure(job.spacerAngleTolerance.value)) + ":");
  WriteLine(kAnglesRow, "                    Stationary  Moveable  Verdict");
  const std::pair<const char*, bool> planes[] = {{"  Vertical", true}, {"  Horizontal", false}};
  for (int i = 0; i < 2; ++i) {
    const auto& [label, vertical] = planes[i];
    const std::optional<FlexPlaneAngles> angles = SpacerPlaneAngles(job, vertical);
    std::string line = label;
    line.resize(23, ' ');
    if (angles) {
      line += FormatResult(kAngleMask, angles->stationaryEnd) + "   " + FormatResult(kAngleMask, angles->moveableEnd) +
              "  " + (angles->acceptable ? "ACCEPTABLE" : "NOT ACCEPTABLE");
    } else {
      line += "no pass yet";
    }
    WriteLine(kAnglesRow + 1 + i, line);
  }
}

// The choice of figures over the lower part of the window; 0 for Esc.
int ChooseFigures() {
  // The menu starts at screen row 14, window row 9, and is 4 rows high. The figures in rows 7 and
  // 8 stay readable during the choice, and row 13 lies below it.
  OpenWindow(kTop + 9, kLeft + 18, 4, 30, kChoiceMenuWindow);
  WindowCaption(2, kChoiceMenuCaption, "Set Tolerances");
  const int choice = ChooseFromList({"  Acceptable Figures", "  Excellent Figures"}, 1, kChoiceMenuBar);
  CloseWindow();
  return choice;
}

void SetTolerances(Program& program, AlignmentJob& job, double rpm, int choice) {
  const UnitsTable& units = UnitsOf(job.units);
  const bool acceptable = choice == 1;
  if (Spacer(job)) {
    const SpacerTolerances& row = *SpacerRowForSpeed(units.spacerTolerances, rpm).row;
    job.spacerAngleTolerance = Tolerance(acceptable ? row.acceptable : row.excellent);
    NoteFieldStored(program);
    ShowCouplingKind(job);
    WriteLine(kSetRow, std::string("Flex-plane limit set to the ") + (acceptable ? "acceptable" : "excellent") +
                           " figure: " + Trimmed(Figure(job.spacerAngleTolerance.value)) + " " + units.angularUnit + ".");
    return;
  }
  const SuggestedTolerances& row = *RowForSpeed(units.speedTolerances, rpm).row;
  job.offsetTolerance = Tolerance(acceptable ? row.offsetAcceptable : row.offsetExcellent);
  job.angularTolerance = Tolerance(acceptable ? row.angularAcceptable : row.angularExcellent);
  job.toleranceSource = Rpm(row.rpm) + " RPM row, short flexible coupling, " + (acceptable ? "acceptable" : "excellent") +
                        " figures";
  NoteFieldStored(program);
  WriteLine(kSetRow, std::string("Set to the ") + (acceptable ? "acceptable" : "excellent") + " figures: " +
                         Trimmed(Figure(job.offsetTolerance.value)) + " " + units.amountUnit + ", " +
                         Trimmed(Figure(job.angularTolerance.value)) + " " + units.angularUnit + ".");
}

void ChooseCoupling(Program& program, AlignmentJob& job) {
  OpenWindow(kTop + kCouplingRow + 1, kLeft + kFieldOffset - 2, 4, 22, kChoiceMenuWindow);
  WindowCaption(2, kChoiceMenuCaption, "Coupling");
  const int choice = ChooseFromList({"  Short Flexible", "  Spacer"}, job.couplingKind + 1, kChoiceMenuBar);
  CloseWindow();
  SetPrintColours(kLightGrey, kBlue, kBlue);
  if (choice != 0 && choice - 1 != job.couplingKind) {
    job.couplingKind = choice - 1;
    NoteFieldStored(program);
  }
}

}  // namespace

const HelpPage& SpeedToleranceHelp() { return kHelp; }

void SpeedToleranceWindow(Program& program) {
  WindowScope scope;
  const HelpPageScope help(program, kHelp);
  SetPrintColours(kLightGrey, kBlue, kBlue);
  OpenWindow(kTop, kLeft, 20, kWidth, kFormWindow);
  WindowCaption(2, kFormCaption, " Tolerances by Speed ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  WindowText(kSpeedRow, 3, "Running Speed [RPM]");
  WindowText(kCouplingRow, 3, "Coupling");

  AlignmentJob& job = JobInView(program.state);  // on a result screen its pass's tolerances
  std::string text = job.runningSpeed.text;
  PrintAt(kTop + kSpeedRow, kLeft + kFieldOffset, text);
  ShowRow(job, SpeedOf(text));
  ShowCouplingKind(job);

  constexpr KeySet exitKeys = KeyEnter | KeyEsc | KeyUp | KeyDown;
  int field = 1;  // the speed, the coupling kind, a spacer's length
  const auto next = [&](Key key) {
    const int last = Spacer(job) ? 3 : 2;
    field = key == KeyUp ? (field == 1 ? last : field - 1) : (field >= last ? 1 : field + 1);
  };
  for (;;) {
    if (field == 2) {
      const Key key = WaitOnBar([&](std::uint8_t attr) { DrawCoupling(job, attr); });
      if (key == KeyEsc) return;
      if (key == KeyEnter) {
        ChooseCoupling(program, job);
        ShowRow(job, SpeedOf(text));
        ShowCouplingKind(job);
      }
      next(key);
      continue;
    }
    if (field == 3) {
      const FieldRule& length = RuleOf(job, job.spacerLength);
      const Key key = EditNumberField(program, exitKeys, length.width, kLeft + kFieldOffset, kTop + kSpacerRow,
                                      job.spacerLength, DigitsOf(MaskOf(length, UnitsOf(job.units))));
      NoteFieldStored(program);
      ShowCouplingKind(job);
      if (key == KeyEsc) return;
      next(key);
      continue;
    }
    const Key key =
        EditTextField(program, exitKeys, kFieldWidth, kLeft + kFieldOffset, kTop + kSpeedRow, "#", text, 0);
    const double rpm = SpeedOf(text);
    // The job keeps a speed only when it is one: the printed page never shows a refused text.
    if (rpm > 0 || text.find_first_not_of(' ') == std::string::npos) {
      job.runningSpeed = TypedNumber(text);
      NoteFieldStored(program);
    }
    if (key == KeyEsc) return;
    if (key != KeyEnter) {
      next(key);
      continue;
    }
    if (rpm <= 0) {
      ShowRow(job, 0);
      WriteLine(kStatusRow, "Refused: the speed must be a number above 0.");
      continue;
    }
    ShowRow(job, rpm);
    if (const int choice = ChooseFigures(); choice != 0) SetTolerances(program, job, rpm, choice);
  }
}

}  // namespace korva
