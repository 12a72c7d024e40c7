#include "tools/missing_reading_window.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "compute/missing_reading.h"
#include "dialogs/menu.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "job/job_method.h"
#include "platform/console.h"
#include "platform/key.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "tools/tool_scope.h"

namespace korva {

namespace {

constexpr int kTop = 5;
constexpr int kLeft = 9;
constexpr int kWidth = 64;
constexpr int kFieldColumn = kLeft + 24;  // screen column of the three bars
constexpr int kDialRow = 2;               // window rows
constexpr int kPositionRow = 3;
constexpr int kFillRow = 5;
constexpr int kReadingsRow = 7;
constexpr int kMessageRow = 9;
constexpr std::size_t kBoxWidth = 5;  // the actual readings screen's boxes

constexpr std::array<const char*, 4> kPositionNames = {"Top", "Right", "Bottom", "Left"};

constexpr const char* kHelpLines[] = {
    "When one position of a dial cannot be read (a guard or a pipe in the way),",
    "name the dial and the position and press [CR] on Fill: the box is filled",
    "from the other three readings of that dial by the rule every sound dial",
    "obeys, top + bottom = left + right, exactly. An empty box counts as 0.",
    "",
    "The pass is marked as having a computed reading (in the job file, in",
    "--history and on the printed graph page) while the box holds that figure.",
    "",
    "The dial-sum check cannot then catch an error on that dial: its sum is",
    "right by construction. Read the other three with care.",
};
constexpr HelpPage kHelp{" Missing Reading Help ", kHelpLines};

struct Choice {
  std::size_t dial = 0;
  std::size_t position = 3;
};

void PutLine(int row, const std::string& text) {
  std::string line = text;
  line.resize(kWidth - 5, ' ');
  PutText(kTop + row, kLeft + 3, line, PrintAttr());
}

void DrawBar(int row, const std::string& text, std::uint8_t attr) {
  std::string shown = text;
  shown.resize(16, ' ');
  PutText(kTop + row, kFieldColumn, shown, attr);
}

// The dials as the job's method names them: STAT and MOVE, or RIM and FACE.
std::string DialName(const AlignmentJob& job, std::size_t dial) { return MethodOf(job.method).dialNames[dial]; }

void DrawChoice(const AlignmentJob& job, const Choice& choice, int field, std::uint8_t attr) {
  if (field == 1) DrawBar(kDialRow, " " + DialName(job, choice.dial), attr);
  if (field == 2) DrawBar(kPositionRow, std::string(" ") + kPositionNames[choice.position], attr);
  if (field == 3) DrawBar(kFillRow, " Fill the Box", attr);
}

// The dial's four boxes as they stand, the computed one marked.
void DrawReadings(const AlignmentJob& job, const Choice& choice) {
  std::string line = DialName(job, choice.dial) + "  ";
  const int computed = ComputedReadingOf(job, choice.dial);
  for (std::size_t p = 0; p < 4; ++p) {
    std::string box = job.actualReading[choice.dial][p].text;
    box.resize(kBoxWidth, ' ');
    line += std::string(kPositionNames[p]) + (computed == static_cast<int>(p) + 1 ? "* " : "  ") + box + "  ";
  }
  PutLine(kReadingsRow, line);
  PutLine(kReadingsRow + 1, computed != 0 ? "* computed from the other three" : "");
}

// Opens a list over a bar; the chosen item (0-based), or `current` for Esc.
std::size_t ChooseItem(int row, const char* caption, const std::vector<std::string>& items, std::size_t current) {
  OpenWindow(kTop + row + 1, kFieldColumn - 2, static_cast<int>(items.size()) + 2, 20, kChoiceMenuWindow);
  WindowCaption(2, kChoiceMenuCaption, caption);
  const int chosen = ChooseFromList(items, static_cast<int>(current) + 1, kChoiceMenuBar);
  CloseWindow();
  SetPrintColours(kLightGrey, kBlue, kBlue);
  return chosen > 0 ? static_cast<std::size_t>(chosen - 1) : current;
}

void Fill(Program& program, AlignmentJob& job, const Choice& choice) {
  const std::string box = DialName(job, choice.dial) + " " + kPositionNames[choice.position];
  std::array<std::string, 4> dial;
  for (std::size_t p = 0; p < dial.size(); ++p) dial[p] = job.actualReading[choice.dial][p].text;
  const FilledReading filled = FillMissingReading(dial, choice.position, kBoxWidth);
  switch (filled.outcome) {
    case FilledReading::Outcome::kNotANumber:
      program.console.Beep();
      PutLine(kMessageRow, "Refused: " + DialName(job, choice.dial) + " " + kPositionNames[filled.position] +
                               " is not a number.");
      PutLine(kMessageRow + 1, "");
      return;
    case FilledReading::Outcome::kTooLong:
      program.console.Beep();
      PutLine(kMessageRow, "Refused: " + filled.text + " does not fit the 5-character box.");
      PutLine(kMessageRow + 1, "");
      return;
    case FilledReading::Outcome::kFilled: break;
  }
  job.actualReading[choice.dial][choice.position] = TypedNumber(filled.text);
  job.computedReadingPosition[choice.dial] = static_cast<int>(choice.position) + 1;
  job.computedReadingText[choice.dial] = filled.text;
  NoteFieldStored(program);
  PutLine(kMessageRow, box + " filled as " + filled.text + " (top + bottom = left + right).");
  PutLine(kMessageRow + 1, "The dial-sum check cannot now catch an error on that dial.");
  DrawReadings(job, choice);
}

}  // namespace

const HelpPage& MissingReadingHelp() { return kHelp; }

void MissingReadingWindow(Program& program) {
  const ToolScope tool(program, kHelp);
  AlignmentJob& job = program.state.job;
  OpenWindow(kTop, kLeft, 16, kWidth, kFormWindow);
  WindowCaption(2, kFormCaption, " Missing Reading ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  WindowText(kDialRow, 3, "Dial");
  WindowText(kPositionRow, 3, "Missing Position");
  WindowText(12, 3, "The box is filled from the other three by the rule");
  WindowText(13, 3, "top + bottom = left + right. The dial-sum check cannot");
  WindowText(14, 3, "then catch an error on that dial.");

  Choice choice;
  for (std::size_t dial = 0; dial < 2; ++dial) {
    if (const int computed = ComputedReadingOf(job, dial); computed != 0) {
      choice = {dial, static_cast<std::size_t>(computed - 1)};
      break;
    }
  }
  for (int field = 1; field <= 3; ++field) DrawChoice(job, choice, field, PrintAttr());
  DrawReadings(job, choice);

  int field = 1;
  for (;;) {
    const Key key = WaitOnBar([&](std::uint8_t attr) { DrawChoice(job, choice, field, attr); });
    if (key == KeyEsc) break;
    if (key == KeyEnter && field == 1) {
      choice.dial = ChooseItem(kDialRow, "Dial", {" " + DialName(job, 0), " " + DialName(job, 1)}, choice.dial);
      DrawReadings(job, choice);
    } else if (key == KeyEnter && field == 2) {
      choice.position = ChooseItem(kPositionRow, "Position", {" Top", " Right", " Bottom", " Left"}, choice.position);
    } else if (key == KeyEnter) {
      Fill(program, job, choice);
      continue;
    }
    DrawChoice(job, choice, field, PrintAttr());
    field = key == KeyUp ? (field == 1 ? 3 : field - 1) : (field == 3 ? 1 : field + 1);
  }
  CloseWindow();
}

}  // namespace korva
