#include "tools/planned_move_window.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "compute/acceptance.h"
#include "compute/fitted_result.h"
#include "compute/planned_move.h"
#include "compute/result_digits.h"
#include "input/field_editor.h"
#include "job/format_number.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "job/shown_pass.h"
#include "job/text_to_number.h"
#include "job/units.h"
#include "platform/console.h"
#include "platform/key.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "tools/move_text.h"
#include "tools/tool_scope.h"

namespace korva {

namespace {

constexpr int kFieldWidth = 7;
constexpr std::array<int, 2> kFieldColumn = {40, 54};  // front, rear
constexpr int kFirstFieldRow = 8;                       // vertical, then horizontal
// Remaining, vertical and horizontal: the vertical values clear the longest slope label
// ("Shaft Misalignment Slope [mm/100mm]" ends in column 40), and a blank parts the vertical
// move text (22 columns) from the horizontal one, which ends in column 78.
constexpr std::array<int, 2> kPlaneColumn = {42, 65};
constexpr int kFirstMoveRow = 12;
constexpr int kOffsetRow = 15;
constexpr int kSlopeRow = 16;
constexpr int kVerdictRow = 17;
constexpr int kMessageRow = 20;

constexpr const char* kHelpLines[] = {
    "Enter the moves you will make at the moveable machine's front and rear",
    "feet: vertical, Up = (+), and horizontal, Right = (+).  The fields start",
    "with the result screens' moves, or with the plan kept with the pass.",
    "",
    "The window shows what would remain after those moves: the moves still to",
    "make, the shaft end misalignment and slope they leave, and whether that",
    "is ACCEPTABLE by the allowable misalignment ([F3]).",
    "",
    "Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to move between",
    "fields, [LEFT-ARROW] and [RIGHT-ARROW] to the other foot.",
    "Press [ESC] to return to the results.",
};
constexpr HelpPage kHelp{" Planned Move Help ", kHelpLines};

// One planned move: the text in its field, the text it started with and the move that
// text stands for (the plan kept with the pass, else the result screens' move), and the
// result screens' move.
struct PlannedField {
  std::string text;
  std::string prefill;
  const ResultValue* answer;
  ResultValue* kept;
  ResultValue start;
};

// The answer as the field shows it first, in the field's width: two decimals at most (as
// many as fit), no blanks, no "-0".
std::string PrefillText(const ResultValue& move) {
  std::string text = FittedResult("####.##", move, kFieldWidth);
  text.erase(0, text.find_first_not_of(' '));
  if (text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

// Whether a typed text is a move: one number of a size that can be moved.
bool IsMoveText(const std::string& text) {
  if (!IsNumberText(text)) return false;
  const double value = TextToNumber(text);
  return std::isfinite(value) && std::fabs(value) < 1e9;
}

// Whether a field holds a move: the prefilled text stands for the move it started with,
// whatever its size.
bool HoldsMove(const PlannedField& field) { return field.text == field.prefill || IsMoveText(field.text); }

// The planned move of a field: the move it started with while the prefilled text stands,
// else the number typed.
ResultValue PlannedValue(const PlannedField& field) {
  if (field.text == field.prefill) return field.start;
  const Rational typed = Rational::Of(TextDecimal(field.text));
  return ResultValue{typed.Nearest(), typed};
}

void DrawFrame(const UnitsTable& units) {
  OpenWindow(5, 1, 20, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Planned Move ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  WindowText(2, 3, std::string("Planned Moves [") + units.amountUnit + "]");
  WindowText(2, kFieldColumn[0] - 1, "Front Foot");
  WindowText(2, kFieldColumn[1] - 1, "Rear Foot");
  WindowText(3, 5, "Vertical, Up = (+)");
  WindowText(4, 5, "Horizontal, Right = (+)");
  WindowText(6, 3, "What Would Remain");
  WindowText(6, kPlaneColumn[0] - 1, "Vertical");
  WindowText(6, kPlaneColumn[1] - 1, "Horizontal");
  WindowText(7, 5, "Front Foot");
  WindowText(8, 5, "Rear Foot");
  WindowText(10, 5, units.shaftEndLabel);
  WindowText(11, 5, units.slopeLabel);
}

// What would remain of both planes, or on the message row the field that holds no number.
void DrawRemainder(const AlignmentJob& job, const std::array<PlannedField, 4>& fields) {
  const std::uint8_t attr = PrintAttr();
  const UnitsTable& units = UnitsOf(job.units);
  FillBox(kFirstMoveRow, kPlaneColumn[0], kVerdictRow - kFirstMoveRow + 1, 80 - kPlaneColumn[0], ' ', attr);
  FillBox(kMessageRow, 2, 1, 78, ' ', attr);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!HoldsMove(fields[i])) {
      const std::string why = IsNumberText(fields[i].text) ? "Too large a move: \"" : "Not a number: \"";
      CenterText(kMessageRow, 1, 80, why + fields[i].text + "\"", attr);
      return;
    }
  }
  for (std::size_t plane = 0; plane < 2; ++plane) {
    const PlannedField& front = fields[plane * 2];
    const PlannedField& rear = fields[plane * 2 + 1];
    const RemainingMove left = RemainingAfter(DialSpan(job), job.d2HubToFrontFoot.value, job.d3FootToFoot.value, *front.answer,
                                              *rear.answer, PlannedValue(front), PlannedValue(rear), units.slopeScale);
    const int column = kPlaneColumn[plane];
    const bool vertical = plane == 0;
    PutText(kFirstMoveRow, column,
            vertical ? VerticalMoveText(left.frontMove, units) : HorizontalMoveText(left.frontMove, units), attr);
    PutText(kFirstMoveRow + 1, column,
            vertical ? VerticalMoveText(left.rearMove, units) : HorizontalMoveText(left.rearMove, units), attr);
    PutText(kOffsetRow, column + 3, FittedResult(units.moveMask, left.shaftEndOffset, 5), attr);
    PutText(kSlopeRow, column, FittedResult("##.#####", left.slope, 8), attr);
    const bool acceptable = IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(job));
    PutText(kVerdictRow, column, acceptable ? "ACCEPTABLE" : "NOT ACCEPTABLE", attr);
  }
}

// The index splits into plane (index / 2, the row) and foot (index % 2, the column): index 3 is
// row 9, column 54.
void ShowText(const PlannedField& field, int index) {
  std::string shown = field.text;
  shown.resize(kFieldWidth, ' ');
  PutText(kFirstFieldRow + index / 2, kFieldColumn[static_cast<std::size_t>(index % 2)], shown, PrintAttr());
}

}  // namespace

const HelpPage& PlannedMoveHelp() { return kHelp; }

void PlannedMoveWindow(Program& program) {
  const ToolScope tool(program, kHelp);
  AlignmentJob& job = JobInView(program.state);
  if (!DimensionsUsable(job)) {
    ShowToolNotice(" Planned Move ", "The planned move needs the dimensions D1, D2 and D3 above 0.");
    return;
  }
  std::array<PlannedField, 4> fields{{
      {"", "", &job.results.vertical.frontFootMove, &job.plannedVerticalFrontMove, {}},
      {"", "", &job.results.vertical.rearFootMove, &job.plannedVerticalRearMove, {}},
      {"", "", &job.results.horizontal.frontFootMove, &job.plannedHorizontalFrontMove, {}},
      {"", "", &job.results.horizontal.rearFootMove, &job.plannedHorizontalRearMove, {}},
  }};
  // A plan kept with the pass is shown again as it was left, so that looking at it keeps it.
  const bool kept = (job.passTools & kToolPlannedMove) != 0;
  for (PlannedField& field : fields) {
    field.start = kept ? *field.kept : *field.answer;
    field.text = field.prefill = PrefillText(field.start);
  }
  DrawFrame(UnitsOf(job.units));
  for (std::size_t i = 0; i < fields.size(); ++i) ShowText(fields[i], static_cast<int>(i));
  DrawRemainder(job, fields);

  // Up and Down (or Enter) go to the previous and next field, Left and Right to the other
  // foot of the plane.
  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc | KeyLeft | KeyRight;
  int current = 0;
  Key lastKey;
  while (lastKey != KeyEsc) {
    PlannedField& field = fields[static_cast<std::size_t>(current)];
    lastKey = EditTextField(program, exitKeys, kFieldWidth, kFieldColumn[static_cast<std::size_t>(current % 2)],
                            kFirstFieldRow + current / 2, "#", field.text, 0);
    DrawRemainder(job, fields);
    if (lastKey == KeyUp) {
      current = (current + 3) % 4;
    } else if (lastKey == KeyLeft || lastKey == KeyRight) {
      current ^= 1;
    } else if (lastKey != KeyEsc) {
      current = (current + 1) % 4;
    }
  }

  // A plan that is a number in every field and not the answer itself is the pass's.
  bool numbers = true, answer = true;
  for (const PlannedField& field : fields) {
    numbers = numbers && HoldsMove(field);
    answer = answer && (field.text == field.prefill ? field.start == *field.answer
                                                    : field.text == PrefillText(*field.answer));
  }
  const bool planned = numbers && !answer;
  if (planned)
    for (const PlannedField& field : fields) *field.kept = PlannedValue(field);
  const int tools = planned ? job.passTools | kToolPlannedMove : job.passTools & ~kToolPlannedMove;
  if (tools != job.passTools || planned) {
    job.passTools = tools;
    NotePassAmended(program);
  }
  CloseWindow();
}

}  // namespace korva
