#pragma once
// Key codes: a key named by one character; an extended key by its scan-code character.
#include <string>

#include "platform/console.h"

namespace korva {

using KeyCode = std::string;

// The key-code table, filled by InitKeyCodes at every start-up and empty before it. The
// names read the table, which is program-wide state (job/program_state.h).
extern const KeyCode &KeyEnter, &KeyEsc, &KeyBackspace, &KeyUp, &KeyDown, &KeyLeft, &KeyRight;
extern const KeyCode &KeyF1, &KeyF2, &KeyF3, &KeyF4, &KeyF5, &KeyF6, &KeyF7, &KeyF8, &KeyF9, &KeyF10;
extern const KeyCode &KeyHome, &KeyEnd, &KeyPgUp, &KeyPgDn;

// The key code of a key event (a mouse report has none: empty). The one place where the
// program's key value becomes a field editor's key-code string.
KeyCode KeyCodeOf(const InputEvent& e);

void InitKeyCodes();
// 1 when key is one character long and occurs in set, else 0.
int KeyInSet(const std::string& key, const std::string& set);

}  // namespace korva
