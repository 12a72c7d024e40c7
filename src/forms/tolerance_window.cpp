#include "forms/tolerance_window.h"

#include <array>

#include "forms/field_order.h"
#include "input/field_editor.h"
#include "input/function_keys.h"
#include "input/key_codes.h"
#include "job/format_number.h"
#include "job/job.h"
#include "job/program_state.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr int kFieldColumn = 32;
constexpr int kFieldWidth = 5;
constexpr int kOffsetRow = 7;
constexpr int kAngularRow = 8;

// Help lines by help-window row; an empty text leaves its row blank.
constexpr std::array<const char*, 7> kOffsetHelp = {
    "Enter allowable offset", "misalignment in [mils].", "This value will be ", "compared with the actual",
    "amount to determine if", "additional movements are", "required.",
};
constexpr std::array<const char*, 7> kAngularHelp = {
    "Enter the allowable", "angular misalignment in", "[mil/in] slope.", "",
    "A good rule-of-thumb is", "0.5 mils/in per inch of", "coupling span.",
};

void ShowHelp(int field) {
  ClearWindow();
  const auto& lines = field == 1 ? kOffsetHelp : kAngularHelp;
  const int firstRow = field == 1 ? 1 : 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (*lines[i] != '\0') WindowText(firstRow + static_cast<int>(i), 2, lines[i]);
  }
}

}  // namespace

void ToleranceHandler(const ProgramContext& context) {
  WindowScope scope;
  SetPrintColours(kLightGrey, kBlue, kBlue);
  SetSoftKeyLine(true);
  // and left so: F1 shows the project help until the next screen starts
  context.state.helpContext = HelpContext::kProjectInformation;

  OpenWindow(5, 1, 10, 50, kFormWindow);
  WindowCaption(2, kFormCaption, " Allowable Misalignment ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  WindowText(2, 3, "Off-Set Tolerance [mils]");
  WindowText(3, 3, "Angular Tolerance [mil/in]");
  AlignmentJob& job = context.job;
  PrintAt(kOffsetRow, kFieldColumn, FormatNumber("##.##", job.offsetTolerance));
  PrintAt(kAngularRow, kFieldColumn, FormatNumber("##.##", job.angularTolerance));

  const std::string exitKeys = KeyUp + KeyDown + KeyEnter + KeyEsc;

  OpenWindow(5, 51, 10, 30, kFormWindow);
  WindowCaption(2, kFormCaption, " Help Window ");

  // With two fields every move goes to the other one.
  EditFieldsUntilEsc(2, [&](int field) {
    ShowHelp(field);
    double& value = field == 1 ? job.offsetTolerance : job.angularTolerance;
    return EditNumberField(exitKeys, kFieldWidth, kFieldColumn, field == 1 ? kOffsetRow : kAngularRow, value);
  });
  CloseWindow();
  CloseWindow();
}

}  // namespace korva
