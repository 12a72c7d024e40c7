#include "calc/calculator.h"

#include <array>

#include "calc/calculator_state.h"
#include "input/key_wait.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr std::uint8_t kNumLock = 0x20;
constexpr std::uint8_t kLockBits = 0xF0;  // Insert, Caps, Num and Scroll Lock

constexpr std::array<const char*, 7> kLegend = {
    "7 8 9   +  Add     ", "4 5 6   -  Subtract", "1 2 3   *  Multiply", "0       /  Divide  ",
    "= -Calc   F1-ClrAll", "F2-ClrEnt F3-ClrMem", "S -Store  R -Recall",
};

// The calculator's hold on the screen and the keyboard: Num Lock on so that the keypad,
// whose layout the legend copies, types digits, and the window over the screen. Both are
// given back however the calculator is left.
class CalculatorSession {
 public:
  CalculatorSession(Console& console, int row, int col, std::uint8_t attr, int shadowStyle)
      : console_(console), savedLocks_(static_cast<std::uint8_t>(console_.LockState() & kLockBits)) {
    console_.SetLockState(static_cast<std::uint8_t>(savedLocks_ | kNumLock));
    try {
      OpenWindow(row, col, 14, 26, WindowStyle{attr, attr, kDoubleFrame, MakeAttr(kDarkGrey, kBlack), shadowStyle});
    } catch (...) {
      console_.SetLockState(savedLocks_);
      throw;
    }
  }
  ~CalculatorSession() {
    // The shift, Ctrl and Alt bits come back as 0, as the saved state holds only the locks.
    console_.SetLockState(savedLocks_);
    CloseWindow();
  }
  CalculatorSession(const CalculatorSession&) = delete;
  CalculatorSession& operator=(const CalculatorSession&) = delete;

 private:
  Console& console_;
  std::uint8_t savedLocks_;
};

void DrawLayout(int row, int col, std::uint8_t attr) {
  DrawBox(row + 1, col + 2, 3, 22, WindowStyle{attr, attr, kSingleFrame});  // the display
  WindowCaption(2, attr, "[ Calculator ]");
  WindowCaption(5, attr, "[ Esc - Exit ]");
  for (std::size_t i = 0; i < kLegend.size(); ++i) WindowCenterText(5 + static_cast<int>(i), kLegend[i]);
  WindowLocate(1, 12);
}

void ShowState(const CalculatorState& state) {
  WindowText(2, 4, state.MemoryMark() ? "M" : " ");
  WindowText(2, 6, state.Display());
}

}  // namespace

void RunCalculator(Console& console, int row, int col, std::uint8_t attr, int shadowStyle) {
  CalculatorSession session(console, row, col, attr, shadowStyle);
  DrawLayout(row, col, attr);
  CalculatorState state;
  ShowState(state);

  for (;;) {
    // F1, F2 and F3 come here as the calculator's own keys; other trapped keys wait
    // until it has closed. A left click is Enter, a right click Esc.
    const Key key = ReadKeyOrMouse(WaitKind::Calculator);
    if (key == KeyEsc) return;
    if (key.IsChar()) {
      state.PressKey(static_cast<char>(key.Char()));
    } else if (key == KeyF1) {
      state.ClearAll();
    } else if (key == KeyF2) {
      state.ClearEntry();
    } else if (key == KeyF3) {
      state.ClearMemory();
    } else {
      continue;
    }
    ShowState(state);
  }
}

}  // namespace korva
