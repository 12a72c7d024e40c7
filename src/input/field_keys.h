#pragma once
// What the text and the number field editors share: the field kinds, the key reader and
// the two colour settings.
#include <string>

#include "input/key_codes.h"

namespace korva {

enum class FieldType {
  text,    // any character a keyboard types, control characters refused
  digits,  // the digits only
  number,  // a number with two decimals (number_field.h)
};

void SetEditingColours();  // 1 on 7, border 1
void SetFormColours();     // 7 on 1, border 1

// Waits for a key the field takes: an exit key (isExit 1, exitKey set), or an ordinary
// key its type accepts (a number field refuses the point when noPoint is 1). Other keys
// are dropped without a sound.
void ReadFieldKey(KeyCode& exitKey, KeyCode& key, int& isExit, const std::string& exitKeys, FieldType fieldType,
                  int noPoint);

}  // namespace korva
