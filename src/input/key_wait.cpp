#include "input/key_wait.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "input/function_keys.h"
#include "job/program_state.h"
#include "screen/screen.h"

namespace korva {

namespace {

struct KeyWaitState {
  // Trapped keys pressed where there was no boundary, in the order pressed; a key is
  // noted once however often it was pressed.
  std::vector<int> pending;
  // Events read ahead (the event after a mouse click) and owed to the next read.
  std::deque<TerminalInput> heldBack;
};

KeyWaitState& State() { return ProgramPart<KeyWaitState>(); }

constexpr int kClickPauseMs = 300;

TerminalInput RawEvent() {
  KeyWaitState& state = State();
  if (!state.heldBack.empty()) {
    TerminalInput e = state.heldBack.front();
    state.heldBack.pop_front();
    return e;
  }
  for (;;) {
    FlushScreen();
    std::optional<TerminalInput> e = ConnectedTerminal()->WaitEvent(-1);
    if (e) return *e;
  }
}

void NotePending(int key) {
  std::vector<int>& pending = State().pending;
  if (std::find(pending.begin(), pending.end(), key) == pending.end()) pending.push_back(key);
}

}  // namespace

Changed RunPendingHandlers() {
  std::vector<int>& pending = State().pending;
  Changed changed = Changed::nothing;
  while (!pending.empty()) {
    // Taken off the list before it runs, so a handler that transfers control is not
    // run again at the landing place.
    const int key = pending.front();
    pending.erase(pending.begin());
    changed = std::max(changed, RunFunctionKeyHandler(key));  // dropped if that handler is the one running
  }
  return changed;
}

namespace {

// The wait behind NextInputEvent. With endOnChange, a handler run from this wait that
// returns having changed something ends it: changed says what, and there is no input.
std::optional<TerminalInput> NextEvent(WaitKind kind, bool endOnChange, Changed& changed) {
  const auto ends = [&](Changed c) {
    if (!endOnChange || c == Changed::nothing) return false;
    changed = c;
    return true;
  };
  for (;;) {
    if (kind == WaitKind::Boundary && !State().pending.empty()) {
      if (ends(RunPendingHandlers())) return std::nullopt;
    }
    const TerminalInput e = RawEvent();
    if (!e.key.IsExtended()) return e;
    const int key = FunctionKeyNumber(e.key.ScanCode());
    if (key == 0 || !FunctionKeyTrapped(key)) return e;
    // The calculator's clear keys: they start no handler, now or later.
    if (kind == WaitKind::Calculator && FunctionKeyOwnedByCalculator(key)) return e;
    // While a handler runs, a press of its own key is dropped, not held.
    if (FunctionKeyHandlerRunning(key)) continue;
    if (kind == WaitKind::Boundary) {
      if (ends(RunFunctionKeyHandler(key))) return std::nullopt;
    } else {
      NotePending(key);
    }
  }
}

}  // namespace

TerminalInput NextInputEvent(WaitKind kind) {
  Changed unused = Changed::nothing;
  return *NextEvent(kind, false, unused);
}

Key NextKey(WaitKind kind) {
  for (;;) {
    const TerminalInput e = NextInputEvent(kind);
    if (!e.mouse) return e.key;
  }
}

void WaitKey() { (void)NextKey(WaitKind::Boundary); }

Changed WaitKeyOrChange() {
  for (;;) {
    Changed changed = Changed::nothing;
    const std::optional<TerminalInput> e = NextEvent(WaitKind::Boundary, true, changed);
    if (!e) return changed;
    if (!e->mouse) return Changed::nothing;
  }
}

Key ReadKeyOrMouse(WaitKind kind) {
  Console& console = *ConnectedTerminal();
  if (!console.MousePresent()) return NextKey(kind);

  // The reference cell is where the pointer stood when the read began. Before the
  // terminal has reported any position, the first report sets it.
  std::pair<int, int> reference = console.PointerCell();
  bool referenceKnown = reference.first > 0 && reference.second > 0;
  for (;;) {
    const TerminalInput e = NextInputEvent(kind);
    if (!e.mouse) return e.key;

    Key button;
    if (e.buttons == 1) {
      button = KeyEnter;
    } else if (e.buttons == 2) {
      button = KeyEsc;
    }
    Key arrow;
    if (referenceKnown) {
      if (e.row > reference.first + 1) {
        arrow = KeyDown;
      } else if (e.row < reference.first - 1) {
        arrow = KeyUp;
      } else if (e.col > reference.second + 1) {
        arrow = KeyRight;
      } else if (e.col < reference.second - 1) {
        arrow = KeyLeft;
      }
    } else {
      reference = {e.row, e.col};
      referenceKnown = true;
    }
    if (button.IsNone() && arrow.IsNone()) continue;  // no gesture: keep waiting
    if (button.IsNone()) return arrow;

    // After a click: let the button come up, then drop one mouse report (the release) if
    // one is already there. A key read in its place is kept, after the button's.
    FlushScreen();
    console.Pause(kClickPauseMs);
    std::deque<TerminalInput> after;
    if (State().heldBack.empty() && console.InputWaiting()) {
      std::optional<TerminalInput> next = console.WaitEvent(0);
      if (next && !next->mouse) after.push_back(*next);
    }
    if (arrow.IsNone()) {
      State().heldBack.insert(State().heldBack.begin(), after.begin(), after.end());
      return button;
    }
    // The move first, as it came first: the button's key is the next read's.
    after.push_front(TerminalInput::Of(button));
    State().heldBack.insert(State().heldBack.begin(), after.begin(), after.end());
    return arrow;
  }
}

void DiscardTypeAhead() {
  State().heldBack.clear();
  if (Console* console = ConnectedTerminal()) console->DiscardInput();
}

}  // namespace korva
