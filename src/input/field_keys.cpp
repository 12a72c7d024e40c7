#include "input/field_keys.h"

#include "input/key_wait.h"
#include "screen/screen.h"

namespace korva {

namespace {

// Backspace edits every field. A text field takes every other character but the control
// codes (below 32, and 127): a form feed or a bell stored in a text would reach the
// report as a printer command.
bool Accepted(char ch, FieldType fieldType, int noPoint) {
  const bool digit = ch >= '0' && ch <= '9';
  const bool backspace = KeyBackspace.size() == 1 && ch == KeyBackspace[0];
  switch (fieldType) {
    case FieldType::number:
      return digit || backspace || (ch == '.' && noPoint != 1);
    case FieldType::digits:
      return digit || backspace;
    case FieldType::text:
      break;
  }
  const auto code = static_cast<unsigned char>(ch);
  return backspace || (code >= 32 && code != 127);
}

}  // namespace

void SetEditingColours() { SetPrintColours(1, 7, 1); }

void SetFormColours() { SetPrintColours(7, 1, 1); }

void ReadFieldKey(KeyCode& exitKey, KeyCode& key, int& isExit, const std::string& exitKeys,
                  FieldType fieldType, int noPoint) {
  exitKey.clear();
  key.clear();
  isExit = 0;
  for (;;) {
    const InputEvent e = NextKeyEvent(WaitKind::Boundary);
    const KeyCode code = KeyCodeOf(e);
    if (e.kind == InputEvent::Kind::Key) {
      // Only Enter and Esc among the one-character keys can end a field, so a typed
      // letter is never taken for the extended key with the same code.
      if ((code == KeyEsc || code == KeyEnter) && KeyInSet(code, exitKeys) == 1) {
        isExit = 1;
        exitKey = code;
        key = code;
        return;
      }
      if (Accepted(code[0], fieldType, noPoint)) {
        key = code;
        return;
      }
      continue;  // refused without a sound
    }
    if (KeyInSet(code, exitKeys) == 1) {
      isExit = 1;
      exitKey = code;
      key = code;
      return;
    }
  }
}

}  // namespace korva
