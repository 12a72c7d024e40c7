#include "input/field_keys.h"

#include "input/key_wait.h"
#include "screen/screen.h"

namespace korva {

namespace {

// Backspace edits every field. A text field takes every other character but the control
// codes (below 32, and 127): a form feed or a bell stored in a text would reach the
// report as a printer command.
bool Accepted(char ch, FieldType fieldType, bool noPoint) {
  const bool digit = ch >= '0' && ch <= '9';
  const bool backspace = ch == KeyBackspace.code;
  switch (fieldType) {
    case FieldType::number:
      return digit || backspace || (ch == '.' && !noPoint);
    case FieldType::digits:
      return digit || backspace;
    case FieldType::decimal:
      return digit || backspace || ch == '.';
    case FieldType::text:
      break;
  }
  const auto code = static_cast<unsigned char>(ch);
  return backspace || (code >= 32 && code != 127);
}

}  // namespace

void SetEditingColours() { SetPrintColours(1, 7, 1); }

void SetFormColours() { SetPrintColours(7, 1, 1); }

FieldKey ReadFieldKey(const std::string& exitKeys, FieldType fieldType, bool noPoint) {
  for (;;) {
    const InputEvent e = NextKeyEvent(WaitKind::Boundary);
    const KeyCode code = KeyCodeOf(e);
    if (e.kind != InputEvent::Kind::Key) {
      if (KeyInSet(code, exitKeys)) return {code, true};
      continue;  // an extended key the field does not list
    }
    // Only Enter and Esc among the one-character keys can end a field, so a typed
    // letter is never taken for the extended key with the same code.
    if ((code == KeyEsc || code == KeyEnter) && KeyInSet(code, exitKeys)) return {code, true};
    if (Accepted(code[0], fieldType, noPoint)) return {code, false};
    // refused without a sound
  }
}

}  // namespace korva
