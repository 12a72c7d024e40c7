#pragma once
// The one key wait every reader goes through. It flushes the screen, blocks, and runs
// the handlers of trapped function keys (see function_keys.h).
#include <cstdint>
#include <functional>

#include "platform/console.h"

namespace korva {

enum class WaitKind {
  Boundary,    // field editor, WaitKey, LineInput: a trapped key runs its handler at once
  NoBoundary,  // choice menu: a trapped key is taken out and runs after the menu returns
  Calculator,  // as NoBoundary, but the keys the table gives the calculator (F1-F3) reach it
};

// The next key or mouse report that is not a trapped function key.
InputEvent NextInputEvent(WaitKind kind);
// The next key, mouse reports skipped.
InputEvent NextKeyEvent(WaitKind kind);

// Run handlers of trapped keys that were pressed where there was no boundary.
void RunPendingHandlers();

// Waits for one key and discards it.
void WaitKey();
// The same, calling afterHandler each time a function-key handler run during the wait has
// returned: a screen that shows what a handler can change (the tolerances) draws it again.
void WaitKey(const std::function<void()>& afterHandler);

// Result of ReadKeyOrMouse: after an ordinary key, key is its character and scan 0;
// after an extended key, key 0 and scan its scan code. A mouse gesture sets key to
// 13 (left button) or 27 (right) and/or scan to an arrow.
struct KeyResult {
  std::uint8_t key = 0;
  std::uint8_t scan = 0;
};
KeyResult ReadKeyOrMouse(WaitKind kind = WaitKind::Boundary);

// Throws away the keys typed ahead and not yet read (those typed while a page printed),
// so that a window that follows waits for a key pressed after it appeared.
void DiscardTypeAhead();

}  // namespace korva
