#include "dialogs/tolerance_window.h"

#include <array>

#include "input/field_editor.h"
#include "input/field_order.h"
#include "input/function_keys.h"
#include "job/format_number.h"
#include "job/job.h"
#include "job/job_fields.h"
#include "job/program.h"
#include "job/shown_pass.h"
#include "job/units.h"
#include "platform/key.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr int kFieldColumn = 32;
constexpr int kOffsetRow = 7;
constexpr int kAngularRow = 8;

// Help lines by help-window row (from the job's units table); an empty text leaves its
// row blank.
void ShowHelp(const UnitsTable& units, int field) {
  ClearWindow();
  const auto& lines = field == 1 ? units.offsetToleranceHelp : units.angularToleranceHelp;
  const int firstRow = field == 1 ? 1 : 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (*lines[i] != '\0') WindowText(firstRow + static_cast<int>(i), 2, lines[i]);
  }
}

}  // namespace

Changed ToleranceHandler(Program& program) {
  WindowScope scope;
  SetPrintColours(kLightGrey, kBlue, kBlue);
  SetSoftKeyLine(true);
  // and left so: F1 shows the project help until the next screen starts
  program.state.help = HelpContext::kProjectInformation;

  OpenWindow(5, 1, 10, 50, kFormWindow);
  WindowCaption(2, kFormCaption, " Allowable Misalignment ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  // On a result screen the tolerances are its pass's (and go on to the next pass).
  AlignmentJob& job = JobInView(program.state);
  const UnitsTable& units = UnitsOf(job.units);
  WindowText(2, 3, units.offsetToleranceLabel);
  WindowText(3, 3, units.angularToleranceLabel);
  for (const TypedNumber* tolerance : {&job.offsetTolerance, &job.angularTolerance})
    PrintAt(tolerance == &job.offsetTolerance ? kOffsetRow : kAngularRow, kFieldColumn,
            FormatNumber(MaskOf(RuleOf(job, *tolerance), units), tolerance->value));

  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc;

  OpenWindow(5, 51, 10, 30, kFormWindow);
  WindowCaption(2, kFormCaption, " Help Window ");

  // With two fields every move goes to the other one.
  const Decimal offsetBefore = job.offsetTolerance.value, angularBefore = job.angularTolerance.value;
  EditFieldsUntilEsc(2, [&](int field) {
    ShowHelp(units, field);
    TypedNumber& value = field == 1 ? job.offsetTolerance : job.angularTolerance;
    // A millimetre job types one integer digit where the mask shows two.
    return EditNumberField(program, exitKeys, RuleOf(job, value).width, kFieldColumn,
                           field == 1 ? kOffsetRow : kAngularRow, value, units.toleranceDigits);
  });
  // Tolerances typed over those of a speed table row are no longer that row's.
  const bool changed = job.offsetTolerance.value != offsetBefore || job.angularTolerance.value != angularBefore;
  if (changed) job.toleranceSource.clear();
  CloseWindow();
  CloseWindow();
  return changed ? Changed::tolerances : Changed::nothing;
}

}  // namespace korva
