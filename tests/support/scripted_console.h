#pragma once
// A console for tests: plays a list of input events and records what was shown.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"

namespace korva {

class ScriptedConsole : public Console {
 public:
  // Queue input. Text is typed as ordinary keys (CP437 bytes).
  void Type(const std::string& text);
  void Press(std::uint8_t ch) { events_.push_back({TerminalInput::Char(ch)}); }
  void PressExtended(std::uint8_t scan) { events_.push_back({TerminalInput::Extended(scan)}); }
  void Push(const TerminalInput& e) { events_.push_back({e}); }
  // A resize of the terminal, as the real console takes it: the program sees none of it.
  // Below 80 x 25 whatever is typed is dropped until the terminal is large enough again,
  // which shows the last image afresh.
  void PushResize(int newRows, int newCols) { events_.push_back({TerminalInput{}, newRows, newCols}); }
  // A key typed while the program was busy (a page printing): it is read like any other
  // unless the program throws the type-ahead away first.
  void PushTypedAhead(const TerminalInput& e) { events_.push_back({e, 0, 0, true}); }
  // Called when the script has run dry and the program waits for ever; the default throws
  // ScriptExhausted so that a test never hangs.
  std::function<void()> onExhausted;
  struct ScriptExhausted {};

  void Show(const ScreenImage& image) override;
  std::optional<TerminalInput> WaitEvent(int timeoutMs) override;
  bool InputWaiting() override { return !events_.empty(); }
  void DiscardInput() override;
  void Beep() override { ++beeps; }
  void Pause(int milliseconds) override { pausedMs += milliseconds; }
  bool MousePresent() override { return mousePresent; }
  std::pair<int, int> PointerCell() override { return pointer; }
  std::uint8_t LockState() override { return lockState; }
  void SetLockState(std::uint8_t state) override { lockState = state; }

  std::size_t Pending() const { return events_.size(); }

  // What the tests look at.
  ScreenImage lastShown{};
  int shows = 0;
  int beeps = 0;
  int pausedMs = 0;
  bool mousePresent = false;
  std::pair<int, int> pointer{0, 0};
  std::uint8_t lockState = 0;
  int rows = kScreenRows;  // the terminal's size, changed by PushResize
  int cols = kScreenCols;
  int resizes = 0;
  int droppedWhileSmall = 0;  // events typed at the too-small notice
  int discarded = 0;          // typed-ahead events thrown away
  bool TooSmall() const { return rows < kScreenRows || cols < kScreenCols; }

 private:
  struct Scripted {
    TerminalInput event;
    int resizeRows = 0;  // above 0: a resize to resizeRows x resizeCols, not an event
    int resizeCols = 0;
    bool typedAhead = false;
  };
  void Resize(int newRows, int newCols);
  std::deque<Scripted> events_;
};

}  // namespace korva
