#pragma once
// The one key wait every reader goes through. It flushes the screen, blocks, and runs
// the handlers of trapped function keys (see function_keys.h).
#include "job/changed.h"
#include "platform/console.h"
#include "platform/key.h"

namespace korva {

enum class WaitKind {
  Boundary,    // field editor, WaitKey, LineInput: a trapped key runs its handler at once
  NoBoundary,  // choice menu: a trapped key is taken out and runs after the menu returns
  Calculator,  // as NoBoundary, but the keys the table gives the calculator (F1-F3) reach it
};

// The next key or mouse report that is not a trapped function key.
TerminalInput NextInputEvent(WaitKind kind);
// The next key, mouse reports skipped.
Key NextKey(WaitKind kind);

// Run handlers of trapped keys that were pressed where there was no boundary; what the
// handlers changed, the tolerances before the job.
Changed RunPendingHandlers();

// Waits for one key and discards it.
void WaitKey();
// The same for a screen that shows what a function-key handler may change: when a
// handler run during the wait returns having changed something, the wait ends there, with
// what it changed, so that the screen can show it and wait again. The key ends it with
// Changed::nothing.
Changed WaitKeyOrChange();

// The next key, a mouse gesture taken as the keys it stands for: the left button is
// Enter, the right one Esc, the pointer moved more than one cell the arrow of that way
// (a move and a click at once give the arrow, then the button's key).
Key ReadKeyOrMouse(WaitKind kind = WaitKind::Boundary);

// Throws away the keys typed ahead and not yet read (those typed while a page printed),
// so that a window that follows waits for a key pressed after it appeared.
void DiscardTypeAhead();

}  // namespace korva
