#pragma once
// What the text and the number field editors share: the field kinds, the key reader and
// the two colour settings.
#include "platform/key.h"

namespace korva {

enum class FieldType {
  text,    // any character a keyboard types, control characters refused
  digits,  // the digits only
  decimal,  // the digits and the point
  number,  // a number with two decimals (number_field.h)
};

void SetEditingColours();  // 1 on 7, border 1
void SetFormColours();     // 7 on 1, border 1

// A key a field took, and whether it is one of the field's exit keys.
struct FieldKey {
  Key key;
  bool isExit = false;
};

// Waits for a key the field takes: an exit key, or an ordinary key its type accepts (a
// number field refuses the point when noPoint is set). Other keys are dropped without a
// sound.
FieldKey ReadFieldKey(KeySet exitKeys, FieldType fieldType, bool noPoint);

}  // namespace korva
