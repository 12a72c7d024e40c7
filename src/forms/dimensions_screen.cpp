#include "forms/dimensions_screen.h"

#include <array>

#include "forms/machine_drawing.h"
#include "input/field_editor.h"
#include "input/field_order.h"
#include "input/function_keys.h"
#include "job/format_number.h"
#include "job/job.h"
#include "job/job_fields.h"
#include "job/program.h"
#include "job/units.h"
#include "platform/key.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr int kFieldColumn = 40;
// A screen row, not a window row: the window starts at row 5, so its text row 15, the D1 label, is
// screen row 20. Moving the window means changing these constants too.
constexpr int kFirstFieldRow = 20;

std::array<TypedNumber*, 3> Distances(AlignmentJob& job) {
  return {&job.d1CouplingSpan, &job.d2HubToFrontFoot, &job.d3FootToFoot};
}

void DrawDimensionsScreen(AlignmentJob& job) {
  OpenWindow(5, 1, 20, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Equipment Dimensions ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");

  const auto& drawing = MachineDrawing();
  for (int line = 0; line < kMachineDrawingLines; ++line) {
    WindowCenterText(line + 2, drawing[static_cast<std::size_t>(line)]);
  }

  // The label lines are padded so that the brace stands in column 50, with the note
  // beside it and the value fields in the blank stretch before it.
  const UnitsTable& units = UnitsOf(job.units);
  WindowText(14, 4, units.distancesLabel);
  WindowText(15, 8, "Coupling Span, D1                        \\  These inputs");
  WindowText(16, 8, "Front foot to rim, D2                    |- cannot equal");
  WindowText(17, 8, "Between feet, D3                         /  zero!");

  const auto distances = Distances(job);
  for (int i = 0; i < 3; ++i) {
    const TypedNumber& distance = *distances[static_cast<std::size_t>(i)];
    PrintAt(kFirstFieldRow + i, kFieldColumn, FormatNumber(MaskOf(RuleOf(job, distance), units), distance.value));
  }
}

}  // namespace

void DimensionsScreen(Program& program) {
  const WindowScope scope;  // closes our windows if a transfer or fault passes through
  SetPrintColours(kLightGrey, kBlue, kBlue);
  SetSoftKeyLine(true);
  program.state.help = HelpContext::kEquipmentDimensions;
  AlignmentJob& job = program.state.job;

  DrawDimensionsScreen(job);

  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc;
  const auto distances = Distances(job);
  EditFieldsUntilEsc(3, [&](int current) {
    TypedNumber& value = *distances[static_cast<std::size_t>(current - 1)];
    const UnitsTable& units = UnitsOf(job.units);
    const FieldRule& rule = RuleOf(job, value);
    return EditNumberField(program, exitKeys, rule.width, kFieldColumn, kFirstFieldRow + current - 1, value,
                           DigitsOf(MaskOf(rule, units)));
  });

  CloseWindow();
}

}  // namespace korva
