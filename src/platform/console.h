#pragma once
// The terminal as the program sees it: a view of the 25 x 80 cell grid and a source of
// input events. The ncurses console and the scripted test console implement it.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/key.h"

namespace korva {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// One character position: a code page 437 character and a PC attribute byte.
struct ScreenCell {
  std::uint8_t ch = 0;
  std::uint8_t attr = 0;
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

// What a flush shows: the cells, row after row, and the cursor (1-based).
struct ScreenImage {
  std::array<ScreenCell, kScreenRows * kScreenCols> cells{};
  int cursorRow = 1;
  int cursorCol = 1;
  bool cursorVisible = true;
};

// What the terminal gives the program: a key, or a report of the mouse (the key wait turns
// the mouse's gestures into keys, input/key_wait.h).
struct TerminalInput {
  Key key;  // none for a mouse report
  bool mouse = false;
  // A mouse report: buttons held (bit 0 left, bit 1 right) and the pointer cell (1-based).
  int buttons = 0;
  int row = 0;
  int col = 0;

  static TerminalInput Of(Key k) { TerminalInput e; e.key = k; return e; }
  static TerminalInput Char(std::uint8_t c) { return Of(Key::Char(c)); }
  static TerminalInput Extended(std::uint8_t s) { return Of(Key::Scan(s)); }
  static TerminalInput Mouse(int buttons, int row, int col) {
    TerminalInput e; e.mouse = true; e.buttons = buttons; e.row = row; e.col = col; return e;
  }
};

class Console {
 public:
  virtual ~Console() = default;
  // Make the terminal show the image (only what changed is sent).
  virtual void Show(const ScreenImage& image) = 0;
  // Block until the next event; with timeoutMs >= 0 give up after that long (nullopt).
  // Resizes and a too-small terminal are handled inside: they never come out of here.
  virtual std::optional<TerminalInput> WaitEvent(int timeoutMs) = 0;
  // Whether an event is waiting, without taking it.
  virtual bool InputWaiting() = 0;
  // Throws away every key and mouse report typed ahead and not yet read.
  virtual void DiscardInput() = 0;
  // A refused key's bell: a run of refused keys that came in one burst rings once.
  virtual void Beep() = 0;
  // A window's own bell (the Input Error window rings two): it always rings, and no sooner
  // after the bell before it than a terminal sounds it as a bell of its own.
  virtual void AlertBell() { Beep(); }
  virtual void Pause(int milliseconds) = 0;
  virtual bool MousePresent() = 0;
  // The last pointer cell the terminal reported (1-based), or (0, 0) before any report.
  virtual std::pair<int, int> PointerCell() = 0;
  // Keypad lock state in the BIOS bit layout (bit 4 Scroll, 5 Num, 6 Caps, 7 Insert).
  virtual std::uint8_t LockState() = 0;
  virtual void SetLockState(std::uint8_t state) = 0;
};

}  // namespace korva
