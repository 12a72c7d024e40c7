#include "input/function_keys.h"

#include <array>

#include "job/program_state.h"
#include "screen/screen.h"

namespace korva {

namespace {

constexpr int kKeys = 10;
// Only the soft-key line reads a label, so no more of it is kept than the line shows.
constexpr std::size_t kLabelShown = 6;

struct FunctionKeyEntry {
  std::string label;
  bool trapped = false;
  FunctionKeyHandler handler = nullptr;
  bool running = false;
  // From the installed table: where the key is armed, and the label it then shows.
  bool installed = false;
  KeyArming armed = KeyArming::kAlways;
  std::string armedLabel;
};

// Start-up: nothing trapped, no labels, the soft-key line off, no table installed.
struct FunctionKeyTable {
  std::array<FunctionKeyEntry, kKeys> keys{};
  bool softKeyLineOn = false;
  Program* program = nullptr;
  std::string mark;
};

constexpr int kMarkKey = 9;

FunctionKeyTable& Table() { return ProgramPart<FunctionKeyTable>(); }

bool ValidKey(int key) { return key >= 1 && key <= kKeys; }

FunctionKeyEntry& Entry(int key) { return Table().keys[static_cast<std::size_t>(key - 1)]; }

// A key's number and its six label cells from column col; the mark stands in all seven.
void DrawSlot(int key, int col, std::uint8_t plain, std::uint8_t reverse) {
  const auto put = [&col](char ch, std::uint8_t attr) {
    CellAt(kScreenRows, col) = ScreenCell{static_cast<std::uint8_t>(ch), attr};
    ++col;
  };
  const std::string& mark = Table().mark;
  if (key == kMarkKey && !mark.empty()) {
    for (std::size_t i = 0; i <= kLabelShown; ++i) put(i < mark.size() ? mark[i] : ' ', reverse);
    return;
  }
  put(static_cast<char>('0' + key % 10), plain);
  const std::string& label = Entry(key).label;
  for (std::size_t i = 0; i < kLabelShown; ++i) {
    if (i < label.size()) {
      put(label[i], reverse);
    } else {
      put(' ', plain);
    }
  }
}

// Clears the running flag however the handler leaves (return or transfer of control).
class RunningGuard {
 public:
  explicit RunningGuard(FunctionKeyEntry& entry) : entry_(entry) { entry_.running = true; }
  ~RunningGuard() { entry_.running = false; }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;

 private:
  FunctionKeyEntry& entry_;
};

}  // namespace

void InstallFunctionKeys(std::span<const FunctionKeyDefinition> table, Program& program) {
  Table().program = &program;
  for (const FunctionKeyDefinition& definition : table) {
    if (!ValidKey(definition.key)) continue;
    FunctionKeyEntry& entry = Entry(definition.key);
    entry.installed = true;
    entry.armed = definition.armed;
    entry.armedLabel = definition.label;
    entry.handler = definition.handler;
  }
  ArmFunctionKeys(KeyArming::kAlways, true);
  ArmFunctionKeys(KeyArming::kAlwaysButCalculator, true);
}

void ArmFunctionKeys(KeyArming where, bool on) {
  for (int key = 1; key <= kKeys; ++key) {
    const FunctionKeyEntry& entry = Entry(key);
    if (!entry.installed || entry.armed != where) continue;
    SetFunctionKeyLabel(key, on ? entry.armedLabel : std::string());
    SetFunctionKeyTrapping(key, on);
  }
}

bool FunctionKeyOwnedByCalculator(int key) {
  return ValidKey(key) && Entry(key).installed && Entry(key).armed == KeyArming::kAlwaysButCalculator;
}

void SetFunctionKeyLabel(int key, const std::string& label) {
  if (!ValidKey(key)) return;
  Entry(key).label = label.substr(0, kLabelShown);
  if (Table().softKeyLineOn) DrawSoftKeyLine();
}

void SetFunctionKeyTrapping(int key, bool on) {
  if (ValidKey(key)) Entry(key).trapped = on;
}

void SetFunctionKeyHandler(int key, FunctionKeyHandler handler) {
  if (ValidKey(key)) Entry(key).handler = handler;
}

bool FunctionKeyTrapped(int key) { return ValidKey(key) && Entry(key).trapped; }

int FunctionKeyNumber(unsigned scan) {
  if (scan >= kScanF1 && scan <= kScanF10) return static_cast<int>(scan - kScanF1) + 1;
  return 0;
}

bool FunctionKeyHandlerRunning(int key) { return ValidKey(key) && Entry(key).running; }

Changed RunFunctionKeyHandler(int key) {
  if (!ValidKey(key)) return Changed::nothing;
  FunctionKeyEntry& entry = Entry(key);
  // A press of the key whose handler is already running is dropped, not held.
  Program* program = Table().program;
  if (entry.handler == nullptr || entry.running || program == nullptr) return Changed::nothing;

  // The interrupted reader goes on as if nothing had happened: its cursor and print
  // colours come back once the handler (which closed its windows) returns. A handler
  // that transfers control (restart, program end) leaves them as it set them.
  const ScreenImage& screen = Screen();
  const int row = screen.cursorRow;
  const int col = screen.cursorCol;
  const bool visible = screen.cursorVisible;
  const int fg = PrintForeground();
  const int bg = PrintBackground();
  const int border = BorderColour();

  Changed changed = Changed::nothing;
  {
    RunningGuard guard(entry);
    changed = entry.handler(*program);
  }

  SetPrintColours(fg, bg, border);
  LocateCursor(row, col);
  ShowCursor(visible);
  return changed;
}

// The mark's cells only, in the colours the line was drawn in: a save inside a handler's
// window changes nothing else on the screen.
void SetSoftKeyMark(const std::string& mark) {
  Table().mark = mark.substr(0, kLabelShown + 1);
  if (!Table().softKeyLineOn) return;
  const int first = 8 * kMarkKey - 7;
  const std::uint8_t plain = CellAt(kScreenRows, first - 1).attr;
  DrawSlot(kMarkKey, first, plain, MakeAttr((plain >> 4) & 7, plain & 7));
}

void SetSoftKeyLine(bool on) {
  Table().softKeyLineOn = on;
  if (on) DrawSoftKeyLine();
}

// Row 25, columns 1 to 79: per key a blank (all but the first), its number (0 for F10)
// and six label cells. The line takes the print colours current when it is drawn; the
// labels are those colours exchanged. Column 80 and the cursor are left alone.
void DrawSoftKeyLine() {
  const std::uint8_t plain = PrintAttr();
  const int fg = PrintForeground();
  const int bg = PrintBackground();
  const std::uint8_t reverse = MakeAttr(bg, fg & 7);
  int col = 1;
  auto put = [&col](char ch, std::uint8_t attr) {
    CellAt(kScreenRows, col) = ScreenCell{static_cast<std::uint8_t>(ch), attr};
    ++col;
  };
  for (int key = 1; key <= kKeys; ++key) {
    if (key > 1) put(' ', plain);
    DrawSlot(key, col, plain, reverse);
    col += static_cast<int>(kLabelShown) + 1;
  }
}

}  // namespace korva
