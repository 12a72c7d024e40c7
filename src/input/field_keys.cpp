#include "input/field_keys.h"

#include "input/key_wait.h"
#include "screen/screen.h"

namespace korva {

namespace {

// Backspace edits every field. A text field takes every other character but the control
// codes (below 32, and 127): a form feed or a bell stored in a text would reach the
// report as a printer command.
bool Accepted(std::uint8_t ch, FieldType fieldType, bool noPoint) {
  const bool digit = ch >= '0' && ch <= '9';
  const bool backspace = ch == kKeyBackspace;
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
  return backspace || (ch >= 32 && ch != 127);
}

}  // namespace

void SetEditingColours() { SetPrintColours(1, 7, 1); }

void SetFormColours() { SetPrintColours(7, 1, 1); }

FieldKey ReadFieldKey(KeySet exitKeys, FieldType fieldType, bool noPoint) {
  for (;;) {
    const Key key = NextKey(WaitKind::Boundary);
    if (key.IsExtended()) {
      if (exitKeys.Has(key)) return {key, true};
      continue;  // an extended key the field does not list
    }
    // Only Enter and Esc among the one-character keys can end a field.
    if ((key == KeyEsc || key == KeyEnter) && exitKeys.Has(key)) return {key, true};
    if (Accepted(key.Char(), fieldType, noPoint)) return {key, false};
    // refused without a sound
  }
}

}  // namespace korva
