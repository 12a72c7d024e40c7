#pragma once
// The terminal as the program sees it: a view of the 25 x 80 cell grid and a source of
// input events. The ncurses console and the scripted test console implement it.
#include <array>
#include <cstdint>
#include <optional>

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

// The one-character keys with fixed codes, named here once for the whole program.
constexpr std::uint8_t kKeyBackspace = 8;
constexpr std::uint8_t kKeyTab = 9;
constexpr std::uint8_t kKeyEnter = 13;
constexpr std::uint8_t kKeyEsc = 27;

// PC scan codes of the extended keys the program knows.
enum ScanCode : std::uint8_t {
  kScanShiftTab = 15,
  kScanF1 = 59, kScanF2 = 60, kScanF3 = 61, kScanF4 = 62, kScanF5 = 63,
  kScanF6 = 64, kScanF7 = 65, kScanF8 = 66, kScanF9 = 67, kScanF10 = 68,
  kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75, kScanRight = 77,
  kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanIns = 82, kScanDel = 83,
  kScanF11 = 133, kScanF12 = 134,
  // A key with a modifier that a PC keyboard gives no scan code of its own (Shift+Up,
  // Alt+space): a key for a "press any key" wait, and no field's.
  kScanOtherKey = 255,
};

// The program's one key value, from the key decoder to the key wait.
struct InputEvent {
  enum class Kind { Key, Extended, Mouse };
  Kind kind = Kind::Key;
  std::uint8_t ch = 0;    // Key: the CP437 character (1-255)
  std::uint8_t scan = 0;  // Extended: the PC scan code
  // Mouse: buttons held (bit 0 left, bit 1 right) and the pointer cell (1-based).
  int buttons = 0;
  int row = 0;
  int col = 0;

  static InputEvent Key(std::uint8_t c) { InputEvent e; e.kind = Kind::Key; e.ch = c; return e; }
  static InputEvent Extended(std::uint8_t s) { InputEvent e; e.kind = Kind::Extended; e.scan = s; return e; }
  static InputEvent Mouse(int buttons, int row, int col) {
    InputEvent e; e.kind = Kind::Mouse; e.buttons = buttons; e.row = row; e.col = col; return e;
  }
};

class Console {
 public:
  virtual ~Console() = default;
  // Make the terminal show the image (only what changed is sent).
  virtual void Show(const ScreenImage& image) = 0;
  // Block until the next event; with timeoutMs >= 0 give up after that long (nullopt).
  // Resizes and a too-small terminal are handled inside: they never come out of here.
  virtual std::optional<InputEvent> WaitEvent(int timeoutMs) = 0;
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
