#include "forms/growth_and_sag_screen.h"

#include <array>
#include <string>
#include <vector>

#include "input/field_editor.h"
#include "input/field_order.h"
#include "input/function_keys.h"
#include "job/cp437.h"
#include "job/job.h"
#include "job/job_fields.h"
#include "job/program.h"
#include "job/text_to_number.h"
#include "job/units.h"
#include "platform/key.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr int kFieldColumn = 30;

struct GrowthField {
  std::string label;  // 27 characters, so the text starts in the field's column
  int row;
  FieldType characters;
  int firstHelpRow;
  std::vector<std::string> help;
};

// The fields of the job's units.
std::array<GrowthField, 3> Fields(const UnitsTable& units) {
  const auto& sagHelp = units.bracketSagHelp;
  // A foot offset takes a sign (a hot moveable machine's foot is set low); like the sag, a
  // text that is not a number is refused by the input checks, never cut to its digits.
  const FieldType offset = FieldType::text;
  return {{
      {units.bracketSagLabel, 7, FieldType::text, 1, {sagHelp.begin(), sagHelp.end()}},
      {"Front Foot Vert Offset     ", 8, offset, 2,
       {"Enter Moveable equipment", "desired front foot offset", "to account for thermal", units.footOffsetHelpEnd}},
      {"Rear Foot Vert Offset      ", 9, offset, 2,
       {"Enter Moveable equipment", "desired rear foot offset", "to account for thermal", units.footOffsetHelpEnd}},
  }};
}

// A bracket sag is typed as the size of the sag test's reading (that reading is below 0:
// the bracket droops and the plunger comes out at the bottom), and the computation
// subtracts it from each dial's top - bottom. A sag below 0 is most likely the reading
// typed with its sign: a line under the fields says so while it stands. It is a notice,
// not a refusal: the value is kept and no key or field acts otherwise.
constexpr int kNoticeRow = 11;
constexpr int kNoticeColumn = 3;
constexpr int kNoticeWidth = 46;

void ShowSagNotice(const std::string& sagText) {
  const bool belowZero = IsNumberText(sagText) && TextDecimal(sagText).negative;
  std::string line = belowZero ? "Sag below 0? Type its size, without the - (F1)" : "";
  line.resize(kNoticeWidth, ' ');
  PutText(kNoticeRow, kNoticeColumn, line, belowZero ? kFormCaption : kFormWindow.fillAttr);
}

std::array<TypedNumber*, 3> Texts(AlignmentJob& job) {
  return {&job.bracketSag, &job.frontFootOffset, &job.rearFootOffset};
}

void DrawGrowthAndSagScreen(AlignmentJob& job) {
  OpenWindow(5, 1, 8, 50, kFormWindow);
  WindowCaption(2, kFormCaption, " Desired Growth and Measured Bracket Sag ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  const auto texts = Texts(job);
  const auto fields = Fields(UnitsOf(job.units));
  for (std::size_t i = 0; i < 3; ++i) {
    const GrowthField& field = fields[i];
    WindowText(field.row - 5, 2, field.label + texts[i]->text);
  }

  // The moveable machine stands one row higher; the arrows mark upward as positive.
  OpenWindow(13, 1, 12, 80, kFormPanel);
  static const std::array<std::string, 9> drawing{
      Cp437Text("                                 ┌─────────────────┐"),
      Cp437Text("┌───────────────────┐        █   │                 │"),
      Cp437Text("│   Stationary      │   █    █───┤   Moveable      │"),
      Cp437Text("│   Equipment       ├───█    █───┤   Equipment     │"),
      Cp437Text("│ (Hot Pump, etc)   ├───█    █   │                 │"),
      Cp437Text("│                   │   █        └─┬─┬─────────┬─┬─┘"),
      Cp437Text("└─┬─┬───────────┬─┬─┘              └─┘         └─┘  "),
      Cp437Text("  └─┘           └─┘                /\\           /\\  "),
      Cp437Text("                                   (+)          (+) "),
  };
  for (int line = 0; line < 9; ++line) WindowCenterText(line + 2, drawing[static_cast<std::size_t>(line)]);

  OpenWindow(5, 51, 8, 30, kFormWindow);
  WindowCaption(2, kFormCaption, " Help Window ");
}

}  // namespace

void GrowthAndSagScreen(Program& program) {
  const WindowScope scope;  // closes our windows if a transfer or fault passes through
  SetPrintColours(kLightGrey, kBlue, kBlue);
  SetSoftKeyLine(true);
  program.state.help = HelpContext::kGrowthAndSag;
  AlignmentJob& job = program.state.job;

  DrawGrowthAndSagScreen(job);

  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc;
  const auto texts = Texts(job);
  const auto fields = Fields(UnitsOf(job.units));
  EditFieldsUntilEsc(3, [&](int current) {
    const GrowthField& field = fields[static_cast<std::size_t>(current - 1)];
    ShowSagNotice(texts[0]->text);
    ClearWindow();
    for (std::size_t i = 0; i < field.help.size(); ++i) {
      WindowText(field.firstHelpRow + static_cast<int>(i), 2, field.help[i]);
    }
    TypedNumber& text = *texts[static_cast<std::size_t>(current - 1)];
    return EditTextField(program, exitKeys, RuleOf(job, text).width, kFieldColumn, field.row, "#", text,
                         field.characters);
  });

  CloseWindow();
  CloseWindow();
  CloseWindow();
}

}  // namespace korva
