#include "tools/foot_lock_window.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "compute/foot_lock.h"
#include "dialogs/menu.h"
#include "input/field_editor.h"
#include "input/field_keys.h"
#include "input/key_wait.h"
#include "job/format_number.h"
#include "job/job.h"
#include "job/job_fields.h"
#include "job/job_keeper.h"
#include "job/program_state.h"
#include "job/shown_pass.h"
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

constexpr int kDimensionColumn = 50;
constexpr int kFirstDimensionRow = 7;
constexpr int kFirstChoiceRow = 11;
constexpr std::array<int, 2> kPlaneColumn = {30, 56};  // vertical, horizontal
constexpr int kChoiceWidth = 20;
constexpr int kFirstMoveRow = 15;
constexpr int kMessageRow = 20;
constexpr int kFieldCount = 6;  // two dimensions, then first and second lock of each plane

// Indexed by the FootPair value, so the order must follow that enum; the menu items and the stored
// lock numbers rely on the same order.
const std::array<const char*, kFootPairCount> kPairNames = {"Stationary Outboard", "Stationary Inboard",
                                                            "Moveable Front", "Moveable Rear"};

// The values index kPlaneColumn, so vertical has to stay 0 and horizontal 1.
enum Plane { kVertical = 0, kHorizontal = 1 };

constexpr const char* kHelpLines[] = {
    "Choose for each plane the two foot pairs that cannot move (no shims left",
    "to remove, or feet against the hold-down bolts).  The other two pairs, of",
    "either machine, move instead, so that the shafts end as the result",
    "screens would have them.  Locking both stationary pairs gives the result",
    "screens' moves; two locked pairs at one place give no line and are",
    "refused.",
    "",
    "A lock of other pairs needs the stationary machine's dimensions: from the",
    "stationary dial to its inboard feet, and from those to its outboard feet.",
    "",
    "Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to move between",
    "fields; [CR] on a locked pair opens the choice of the four pairs.",
    "Up (ADD SHIMS) and Right are (+) for both machines.",
    "Press [ESC] to return to the results.",
};
constexpr HelpPage kHelp{" Foot Lock Help ", kHelpLines};

// The stored lock of a field (3 to 6); a number that names no pair (a file's) counts as
// the usual lock.
int& StoredLock(AlignmentJob& job, int field) {
  switch (field) {
    case 3: return job.verticalLockedFirst;
    case 4: return job.verticalLockedSecond;
    case 5: return job.horizontalLockedFirst;
    default: return job.horizontalLockedSecond;
  }
}
// Parity picks the fallback, as 3 and 5 are the first locks and 4 and 6 the second. A stored 9
// reads as Stationary Outboard in field 5 and as Stationary Inboard in field 6; the stored number
// itself is left as it was.
FootPair LockOf(AlignmentJob& job, int field) {
  const int stored = StoredLock(job, field);
  if (stored >= 0 && stored < kFootPairCount) return static_cast<FootPair>(stored);
  return field % 2 == 1 ? FootPair::kStationaryOutboard : FootPair::kStationaryInboard;
}

// Fields 3 and 4 stack in the vertical column, 5 and 6 in the horizontal one. Field 6 gives (6 -
// 3) % 2 = 1, so row 12, and (6 - 3) / 2 = 1, so column 56.
int ChoiceRow(int field) { return kFirstChoiceRow + (field - 3) % 2; }
int ChoiceColumn(int field) { return kPlaneColumn[static_cast<std::size_t>((field - 3) / 2)]; }

enum class Outcome { kMoves, kNeedsDimensions, kRefused };

// The plane is filled only with kMoves; the other two outcomes say why it is empty.
struct PlaneAnswer {
  Outcome outcome = Outcome::kMoves;
  std::optional<LockedPlane> plane;
};

const char* ProblemText(Outcome outcome) {
  return outcome == Outcome::kRefused ? "Two locked feet at one place give no line: lock two others."
                                      : "Enter the stationary machine's dimensions, both above 0.";
}

// Either order of the two stationary pairs counts, but one of them locked twice does not.
bool IsUsualLock(FootPair a, FootPair b) { return IsStationary(a) && IsStationary(b) && a != b; }

PlaneAnswer Answer(AlignmentJob& job, Plane which) {
  const int first = which == kVertical ? 3 : 5;
  const FootPair a = LockOf(job, first), b = LockOf(job, first + 1);
  if (a == b) return {Outcome::kRefused, std::nullopt};
  if (!IsUsualLock(a, b) && (!job.stationaryToInboardFeet.value.IsAboveZero() || !job.stationaryFootToFoot.value.IsAboveZero()))
    return {Outcome::kNeedsDimensions, std::nullopt};
  const MachineDimensions dimensions{DialSpan(job), job.d2HubToFrontFoot.value, job.d3FootToFoot.value,
                                     job.stationaryToInboardFeet.value, job.stationaryFootToFoot.value};
  const bool vertical = which == kVertical;
  PlaneAnswer answer;
  answer.plane = LockFeet(dimensions, vertical ? job.results.vertical.frontFootMove : job.results.horizontal.frontFootMove,
                          vertical ? job.results.vertical.rearFootMove : job.results.horizontal.rearFootMove, a, b);
  if (!answer.plane) answer.outcome = Outcome::kRefused;
  return answer;
}

void DrawChoice(AlignmentJob& job, int field, std::uint8_t attr) {
  std::string name = kPairNames[static_cast<std::size_t>(LockOf(job, field))];
  // The padding lets a short name such as "Moveable Rear" wipe the tail of a longer one, and gives
  // the bar the same width on each field.
  name.resize(kChoiceWidth, ' ');
  PutText(ChoiceRow(field), ChoiceColumn(field), name, attr);
}

void DrawFrame(AlignmentJob& job) {
  OpenWindow(5, 1, 20, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Foot Lock ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  const UnitsTable& units = UnitsOf(job.units);
  const std::string distance = std::string(" [") + units.distanceUnit + "]";
  WindowText(2, 3, "Stationary Dial to Inboard Feet" + distance);
  WindowText(3, 3, "Stationary Inboard to Outboard Feet" + distance);
  PrintAt(kFirstDimensionRow, kDimensionColumn,
          FormatNumber(MaskOf(RuleOf(job, job.stationaryToInboardFeet), units), job.stationaryToInboardFeet.value));
  PrintAt(kFirstDimensionRow + 1, kDimensionColumn,
          FormatNumber(MaskOf(RuleOf(job, job.stationaryFootToFoot), units), job.stationaryFootToFoot.value));
  WindowText(5, 3, "Locked Feet");
  WindowText(9, 3, std::string("Moves [") + units.amountUnit + "]");
  for (int row : {5, 9}) {
    WindowText(row, kPlaneColumn[0] - 1, "Vertical");
    WindowText(row, kPlaneColumn[1] - 1, "Horizontal");
  }
  WindowText(6, 5, "First");
  WindowText(7, 5, "Second");
  for (int pair = 0; pair < kFootPairCount; ++pair)
    WindowText(10 + pair, 5, kPairNames[static_cast<std::size_t>(pair)]);
  for (int field = 3; field <= kFieldCount; ++field) DrawChoice(job, field, PrintAttr());
}

// The moves of both planes and, on the message row, why a plane has none.
void DrawMoves(AlignmentJob& job) {
  const std::uint8_t attr = PrintAttr();
  const UnitsTable& units = UnitsOf(job.units);
  // Cleared first because a plane without an answer writes no moves: its old figures would
  // otherwise stand beside the message.
  FillBox(kFirstMoveRow, kPlaneColumn[0], kFootPairCount, 80 - kPlaneColumn[0], ' ', attr);
  FillBox(kMessageRow, 2, 1, 78, ' ', attr);
  for (Plane which : {kVertical, kHorizontal}) {
    const PlaneAnswer answer = Answer(job, which);
    const int column = kPlaneColumn[static_cast<std::size_t>(which)];
    if (!answer.plane) {
      CenterText(kMessageRow, 1, 80, ProblemText(answer.outcome), attr);
      continue;
    }
    const FootPair a = LockOf(job, which == kVertical ? 3 : 5), b = LockOf(job, which == kVertical ? 4 : 6);
    for (int pair = 0; pair < kFootPairCount; ++pair) {
      const auto foot = static_cast<FootPair>(pair);
      const ResultValue& move = answer.plane->move[static_cast<std::size_t>(pair)];
      // The two locked pairs show the word in place of a move, whatever the answer holds for them.
      const std::string text = foot == a || foot == b ? "LOCKED"
                               : which == kVertical   ? VerticalMoveText(move, units)
                                                      : HorizontalMoveText(move, units);
      PutText(kFirstMoveRow + pair, column, text, attr);
    }
  }
}

// Over a lock field: the four pairs, the bar on the present one; Esc keeps it.
constexpr WindowStyle kChoiceMenuWindow{MakeAttr(kLightGrey, kBlue), MakeAttr(kLightGrey, kRed), kDoubleFrame,
                                        MakeAttr(kBlack, kBlack), kShadowLeft};

void ChooseLock(Program& program, AlignmentJob& job, int field) {
  OpenWindow(ChoiceRow(field) + 1, ChoiceColumn(field) - 2, 6, kChoiceWidth + 4, kChoiceMenuWindow);
  WindowCaption(2, MakeAttr(kLightGrey, kBlue), "Locked Feet");
  std::vector<std::string> items;
  for (const char* name : kPairNames) items.push_back(std::string(" ") + name);
  const int chosen = ChooseFromList(items, static_cast<int>(LockOf(job, field)) + 1, MakeAttr(kBlue, kLightGrey));
  CloseWindow();
  SetPrintColours(kLightGrey, kBlue, kBlue);
  if (chosen > 0) {
    StoredLock(job, field) = chosen - 1;
    NoteFieldStored(program);
  }
}

// A lock field: the bar over it until a key moves on; Enter opens the choice.
Key EditLockField(Program& program, AlignmentJob& job, int field) {
  for (;;) {
    DrawChoice(job, field, MakeAttr(kBlue, kLightGrey));
    ShowCursor(false);
    const Key key = ReadKeyOrMouse();
    DrawChoice(job, field, PrintAttr());
    ShowCursor(true);
    if ((KeyEsc | KeyUp | KeyDown).Has(key)) return key;
    if (key == KeyEnter) {
      ChooseLock(program, job, field);
      DrawChoice(job, field, PrintAttr());
      return KeyEnter;
    }
  }
}

}  // namespace

const HelpPage& FootLockHelp() { return kHelp; }

void FootLockWindow(Program& program) {
  const ToolScope tool(program, kHelp);
  AlignmentJob& job = JobInView(program.state);
  if (!DimensionsUsable(job)) {
    ShowToolNotice(" Foot Lock ", "The foot lock needs the dimensions D1, D2 and D3 above 0.");
    return;
  }
  DrawFrame(job);
  DrawMoves(job);

  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc;
  int field = 3;
  Key lastKey;
  while (lastKey != KeyEsc) {
    if (field <= 2) {
      TypedNumber& value = field == 1 ? job.stationaryToInboardFeet : job.stationaryFootToFoot;
      // The format of D1 to D3: one decimal in a millimetre job.
      const FieldRule& rule = RuleOf(job, value);
      lastKey = EditNumberField(program, exitKeys, rule.width, kDimensionColumn, kFirstDimensionRow + field - 1, value,
                                DigitsOf(MaskOf(rule, UnitsOf(job.units))));
      NoteFieldStored(program);
    } else {
      lastKey = EditLockField(program, job, field);
    }
    DrawMoves(job);
    if (lastKey == KeyUp) {
      field = field == 1 ? kFieldCount : field - 1;
    } else if (lastKey != KeyEsc) {
      // A choice that gives no line is refused: the field stays for another choice. One
      // that needs the stationary dimensions, still unknown, goes to them.
      const Outcome outcome = field > 2 ? Answer(job, field <= 4 ? kVertical : kHorizontal).outcome : Outcome::kMoves;
      if (lastKey == KeyEnter && outcome == Outcome::kRefused) {
        program.console.Beep();
      } else if (lastKey == KeyEnter && outcome == Outcome::kNeedsDimensions) {
        field = 1;
      } else {
        field = field == kFieldCount ? 1 : field + 1;
      }
    }
  }
  const bool lines = Answer(job, kVertical).plane && Answer(job, kHorizontal).plane;
  const bool usual = IsUsualLock(LockOf(job, 3), LockOf(job, 4)) && IsUsualLock(LockOf(job, 5), LockOf(job, 6));
  const bool locked = lines && !usual;
  const int tools = locked ? job.passTools | kToolFootLock : job.passTools & ~kToolFootLock;
  if (tools != job.passTools || locked) {
    job.passTools = tools;
    NotePassAmended(program);
  }
  CloseWindow();
}

}  // namespace korva
