#pragma once
// The order of a screen's fields, and the one loop that edits them.
#include <functional>

#include "platform/key.h"

namespace korva {

// The field that follows `current` (1 to count) after a field ended on `key`: Up goes to
// the previous one, Down and Enter to the next, wrapping at both ends; any other key
// stays.
int NextField(int current, int count, Key key);

using NextFieldRule = std::function<int(int current, int count, Key key)>;

// Edits a screen's fields from the first until one ends on Esc: editField edits field
// `current` (1 to count) and returns the key that ended it, next picks the field after it.
void EditFieldsUntilEsc(int count, const std::function<Key(int current)>& editField,
                        const NextFieldRule& next = NextField);

}  // namespace korva
