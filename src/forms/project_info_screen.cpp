#include "forms/project_info_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/menu.h"
#include "forms/machine_drawing.h"
#include "input/field_editor.h"
#include "input/field_order.h"
#include "input/function_keys.h"

#include "job/job.h"
#include "job/job_keeper.h"
#include "job/program.h"
#include "job/units.h"
#include "platform/clock.h"
#include "platform/key.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr int kValueColumn = 24;
constexpr int kCriterionField = 7;

struct TextField {
  const char* label;  // 20 characters, so the value starts in column 24
  std::string AlignmentJob::*text;
  int width;
};

constexpr std::array<TextField, 6> kTextFields{{
    {"Company             ", &AlignmentJob::company, 25},
    {"Engineer            ", &AlignmentJob::engineer, 25},
    {"Project Title       ", &AlignmentJob::projectTitle, 25},
    {"Stationary Equip    ", &AlignmentJob::stationaryEquipment, 25},
    {"Moveable Equip      ", &AlignmentJob::moveableEquipment, 25},
    {"Date                ", &AlignmentJob::date, 10},
}};

// n with at least width digits, zeros before it ("%0*d").
std::string Digits(int n, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, n);
  return text;
}

// A number as the screen prints one: a blank (or the minus sign) before its digits.
std::string PrintedNumber(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

void ShowHelp(const UnitsTable& units, int field) {
  static const std::array<std::string, 3> notRequired{"This information is not", "required.  Press [ESC] to",
                                                      "continue to next screen."};
  static const std::array<std::string, 7> dateHelp{"Enter date in one of the", "following formats:", "MM-DD-YY",
                                                   "MM/DD/YY", "MM-DD-YYYY", "MM/DD/YYYY", "Default = Computer Date"};
  static const std::array<std::string, 7> criterionHelp{
      "Choose 'Desired Readings", "Known' if you want to", "align to known readings.", "Choose 'Growth and Sag",
      "Known' if you know the", "thermal growth of the", "equipment and bracket sag."};
  // The note lines move down with the field they stand beside.
  static const std::array<int, 5> notRequiredFirstRow{1, 1, 3, 4, 5};

  ClearWindow();
  if (field <= 5) {
    const int first = notRequiredFirstRow[static_cast<std::size_t>(field - 1)];
    for (int i = 0; i < 3; ++i) WindowText(first + i, 2, notRequired[static_cast<std::size_t>(i)]);
  } else if (field == 6) {
    // A job whose date of the day is in a form the list does not name (YYYY-MM-DD) names
    // that form too: the lines start a row higher, to make room for it after "following
    // formats:".
    const bool named = std::find(dateHelp.begin(), dateHelp.end(), units.dateOfTheDay) != dateHelp.end();
    int row = named ? 2 : 1;
    for (std::size_t i = 0; i < dateHelp.size(); ++i) {
      WindowText(row++, 2, dateHelp[i]);
      if (!named && i == 1) WindowText(row++, 2, units.dateOfTheDay);
    }
  } else {
    WindowCenterText(1, "Alignment Criteria");
    for (int i = 0; i < 7; ++i) WindowText(2 + i, 2, criterionHelp[static_cast<std::size_t>(i)]);
  }
}

void DrawProjectInfoScreen(const AlignmentJob& job) {
  OpenWindow(5, 1, 10, 50, kFormWindow);
  WindowCaption(2, kFormCaption, " Project Information ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  for (std::size_t i = 0; i < kTextFields.size(); ++i) {
    WindowText(static_cast<int>(i) + 1, 3, kTextFields[i].label + job.*kTextFields[i].text);
  }
  WindowText(8, 3, "Alignment Criteria    " + PrintedNumber(job.alignmentCriteria));

  OpenWindow(15, 1, 10, 80, kFormPanel);
  const auto& drawing = MachineDrawing();
  for (int line = 0; line < kMachineOnlyLines; ++line) {
    WindowCenterText(line + 2, drawing[static_cast<std::size_t>(line)]);
  }

  // Stays the current window during the field loop, so the help texts go into it.
  OpenWindow(5, 51, 10, 30, kFormWindow);
  WindowCaption(2, kFormCaption, " Help Window ");
}

// Over the criterion field.
void ChooseCriterion(Program& program) {
  AlignmentJob& job = program.state.job;
  OpenWindow(13, 23, 4, 30, kChoiceMenuWindow);
  WindowCaption(2, kChoiceMenuCaption, "Alignment Criteria");
  // The bar starts on the first item whatever the present criterion; Esc gives 0.
  job.alignmentCriteria =
      ChooseFromList({"  Desired Readings Known", "  Grownth & Sag Known"}, 1, kChoiceMenuBar);
  CloseWindow();
  NoteFieldStored(program);
  SetPrintColours(kLightGrey, kBlue, kBlue);
  PrintAt(13, 26, PrintedNumber(job.alignmentCriteria) + " ");
}

}  // namespace

std::string SystemDateText(const Program& program) {
  const CalendarDate today = program.clock.Today();
  // Each of YYYY, MM and DD of the form in its digits, the rest as it stands.
  const std::pair<std::string_view, std::string> parts[] = {
      {"YYYY", Digits(today.year, 4)}, {"MM", Digits(today.month, 2)}, {"DD", Digits(today.day, 2)}};
  std::string text = UnitsOf(program.state.job.units).dateOfTheDay;
  for (const auto& [name, digits] : parts)
    if (const std::size_t at = text.find(name); at != std::string::npos) text.replace(at, name.size(), digits);
  return text;
}

void ProjectInfoScreen(Program& program) {
  const WindowScope scope;  // closes our windows if a transfer or fault passes through
  SetPrintColours(kLightGrey, kBlue, kBlue);
  SetSoftKeyLine(true);
  program.state.help = HelpContext::kProjectInformation;
  AlignmentJob& job = program.state.job;
  job.date = SystemDateText(program);  // every pass starts with the date of the day

  DrawProjectInfoScreen(job);

  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc;
  int current = 1;
  Key lastKey;
  while (lastKey != KeyEsc) {
    ShowHelp(UnitsOf(job.units), current);
    if (current == kCriterionField) {
      // The last key stays the one that led here, so the move goes on in that direction.
      ChooseCriterion(program);
    } else {
      const TextField& field = kTextFields[static_cast<std::size_t>(current - 1)];
      lastKey = EditTextField(program, exitKeys, field.width, kValueColumn, current + 5, "#", job.*field.text, false);
    }
    current = NextField(current, kCriterionField, lastKey);
  }

  if (job.date.empty()) job.date = SystemDateText(program);

  CloseWindow();
  CloseWindow();
  CloseWindow();
}

}  // namespace korva
