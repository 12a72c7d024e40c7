#include "input/key_wait.h"

#include <algorithm>
#include <deque>
#include <functional>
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
  std::deque<InputEvent> heldBack;
};

KeyWaitState& State() { return ProgramPart<KeyWaitState>(); }

constexpr int kClickPauseMs = 300;

InputEvent RawEvent() {
  KeyWaitState& state = State();
  if (!state.heldBack.empty()) {
    InputEvent e = state.heldBack.front();
    state.heldBack.pop_front();
    return e;
  }
  for (;;) {
    FlushScreen();
    std::optional<InputEvent> e = ConnectedTerminal()->WaitEvent(-1);
    if (e) return *e;
  }
}

void NotePending(int key) {
  std::vector<int>& pending = State().pending;
  if (std::find(pending.begin(), pending.end(), key) == pending.end()) pending.push_back(key);
}

KeyResult FromKeyEvent(const InputEvent& e) {
  KeyResult r;
  if (e.kind == InputEvent::Kind::Key) {
    r.key = e.ch;
  } else {
    r.scan = e.scan;
  }
  return r;
}

}  // namespace

void RunPendingHandlers() {
  std::vector<int>& pending = State().pending;
  while (!pending.empty()) {
    // Taken off the list before it runs, so a handler that transfers control is not
    // run again at the landing place.
    const int key = pending.front();
    pending.erase(pending.begin());
    RunFunctionKeyHandler(key);  // dropped if that handler is the one running
  }
}

namespace {

// The wait behind NextInputEvent; afterHandler, when given, is called each time a handler
// run from this wait has returned.
InputEvent NextEvent(WaitKind kind, const std::function<void()>* afterHandler) {
  const auto handlerReturned = [afterHandler] {
    if (afterHandler != nullptr && *afterHandler) (*afterHandler)();
  };
  for (;;) {
    if (kind == WaitKind::Boundary && !State().pending.empty()) {
      RunPendingHandlers();
      handlerReturned();
    }
    const InputEvent e = RawEvent();
    if (e.kind != InputEvent::Kind::Extended) return e;
    const int key = FunctionKeyNumber(e.scan);
    if (key == 0 || !FunctionKeyTrapped(key)) return e;
    // The calculator's clear keys: they start no handler, now or later.
    if (kind == WaitKind::Calculator && FunctionKeyOwnedByCalculator(key)) return e;
    // While a handler runs, a press of its own key is dropped, not held.
    if (FunctionKeyHandlerRunning(key)) continue;
    if (kind == WaitKind::Boundary) {
      RunFunctionKeyHandler(key);
      handlerReturned();
    } else {
      NotePending(key);
    }
  }
}

}  // namespace

InputEvent NextInputEvent(WaitKind kind) { return NextEvent(kind, nullptr); }

InputEvent NextKeyEvent(WaitKind kind) {
  for (;;) {
    const InputEvent e = NextInputEvent(kind);
    if (e.kind != InputEvent::Kind::Mouse) return e;
  }
}

void WaitKey() { (void)NextKeyEvent(WaitKind::Boundary); }

void WaitKey(const std::function<void()>& afterHandler) {
  for (;;) {
    if (NextEvent(WaitKind::Boundary, &afterHandler).kind != InputEvent::Kind::Mouse) return;
  }
}

KeyResult ReadKeyOrMouse(WaitKind kind) {
  Console& console = *ConnectedTerminal();
  if (!console.MousePresent()) return FromKeyEvent(NextKeyEvent(kind));

  // The reference cell is where the pointer stood when the read began. Before the
  // terminal has reported any position, the first report sets it.
  std::pair<int, int> reference = console.PointerCell();
  bool referenceKnown = reference.first > 0 && reference.second > 0;
  for (;;) {
    const InputEvent e = NextInputEvent(kind);
    if (e.kind != InputEvent::Kind::Mouse) return FromKeyEvent(e);

    KeyResult r;
    if (e.buttons == 1) {
      r.key = kKeyEnter;
    } else if (e.buttons == 2) {
      r.key = kKeyEsc;
    }
    if (referenceKnown) {
      if (e.row > reference.first + 1) {
        r.scan = kScanDown;
      } else if (e.row < reference.first - 1) {
        r.scan = kScanUp;
      } else if (e.col > reference.second + 1) {
        r.scan = kScanRight;
      } else if (e.col < reference.second - 1) {
        r.scan = kScanLeft;
      }
    } else {
      reference = {e.row, e.col};
      referenceKnown = true;
    }
    if (r.key == 0 && r.scan == 0) continue;  // no gesture: keep waiting

    if (r.key != 0) {
      // After a click: let the button come up, then drop one mouse report (the
      // release) if one is already there. A key read in its place is kept.
      FlushScreen();
      console.Pause(kClickPauseMs);
      if (State().heldBack.empty() && console.InputWaiting()) {
        std::optional<InputEvent> next = console.WaitEvent(0);
        if (next && next->kind != InputEvent::Kind::Mouse) State().heldBack.push_back(*next);
      }
    }
    return r;
  }
}

void DiscardTypeAhead() {
  State().heldBack.clear();
  if (Console* console = ConnectedTerminal()) console->DiscardInput();
}

}  // namespace korva
