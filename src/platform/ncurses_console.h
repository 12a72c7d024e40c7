#pragma once
// The real terminal, on ncursesw. The one class that owns ncurses: it starts the terminal
// in its constructor and gives it back exactly as it was in its destructor (signals and
// crashes are covered by terminal_restore.h).
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/terminal_style.h"

struct screen;  // ncurses' SCREEN

namespace korva {

// The terminal cannot be used: input or output is not a terminal, TERM is unknown, or the
// terminal cannot address the cursor. The message is one line for stderr.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NcursesConsole : public Console {
 public:
  // On stdin and stdout. Throws TerminalUnavailable.
  NcursesConsole();
  ~NcursesConsole() override;
  NcursesConsole(const NcursesConsole&) = delete;
  NcursesConsole& operator=(const NcursesConsole&) = delete;

  void Show(const ScreenImage& image) override;
  std::optional<TerminalInput> WaitEvent(int timeoutMs) override;
  bool InputWaiting() override;
  void DiscardInput() override;
  void Beep() override;
  void AlertBell() override;
  void Pause(int milliseconds) override;
  bool MousePresent() override { return mouse_; }
  std::pair<int, int> PointerCell() override { return pointer_; }
  std::uint8_t LockState() override { return lockState_; }
  void SetLockState(std::uint8_t state) override { lockState_ = state; }

 private:
  enum class ReadResult { Event, Dropped, Nothing };
  // One read from the terminal with the given wait (-1 for ever): an event (put in
  // pending_), something read that gave none (a resize, a refused key), or nothing.
  ReadResult ReadOnce(int waitMs);
  void TakeDecoded(const std::vector<TerminalInput>& events);
  // Before the terminal is touched: a continue (the terminal taken back once the program
  // is in the foreground, its size read again) and a resize are dealt with.
  void Settle();
  void ReadSize();
  // After a stop and continue: the modes ncurses does not restore, and a full redraw.
  void SwitchModesOn();
  void Redraw();
  void DrawCell(int r, int c, const ScreenCell& cell);
  void DrawImage();
  bool DrawChanges();  // whether any cell changed
  void DrawNotice();
  void PlaceCursor();
  short PairFor(int fg, int bg);
  // ncurses gives the terminal back its "normal" rendition, pair 0, at the end of every
  // update. In colour pair 0 is made the resting colours, so that a character typed into a
  // field needs no colour change before it and no reset after it; while the size notice is
  // up it is the terminal's own colours.
  void UseRestingColours(bool resting);
  void DrawSurround();
  bool TooSmall() const;

  ::screen* screen_ = nullptr;
  ColourDepth depth_ = ColourDepth::Mono;
  bool wideGlyph_[256] = {};  // shown as its Unicode glyph, or else in the narrow form
  bool mouse_ = false;
  bool tooSmall_ = false;
  int cursorShown_ = -1;  // what curs_set was last given
  short pairs_[16][8] = {};
  short nextPair_ = 1;
  TerminalStyle resting_{};  // pair 0's colours outside the size notice
  short surroundPair_ = 0;   // black, beside and below the grid
  ScreenImage last_{};
  ScreenImage drawn_{};      // what the ncurses window holds, when drawnValid_
  bool drawnValid_ = false;
  bool haveImage_ = false;
  KeyDecoder decoder_;
  std::deque<TerminalInput> pending_;
  std::pair<int, int> pointer_{0, 0};
  std::uint8_t lockState_ = 0x20;  // Num Lock on: the keypad types digits
  std::string modesOn_;   // keypad, mouse and paste modes, switched on after the screen
  std::string modesOff_;
  bool inBackground_ = false;  // continued in the background: the terminal is not ours
  // Bursts of input: a new one begins each time a read has to wait. A bell is known by
  // the burst and the count of events taken when it rang.
  struct Bell {
    std::uint64_t burst;
    std::uint64_t taken;
  };
  std::uint64_t burst_ = 0;
  std::uint64_t taken_ = 0;
  std::optional<Bell> lastBell_;
  std::optional<std::chrono::steady_clock::time_point> lastRang_;  // when a bell last went out
  void Ring();
};

// The notice shown while the terminal is smaller than 80 x 25, fitted to its size.
std::vector<std::string> SmallTerminalNotice(int cols, int rows);

}  // namespace korva
