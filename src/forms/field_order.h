#pragma once
#include "input/key_codes.h"

namespace korva {

// The field that follows `current` (1 to count) after a field ended on `key`: Up goes to
// the previous one, Down and Enter to the next, wrapping at both ends; any other key
// stays.
int NextField(int current, int count, const KeyCode& key);

}  // namespace korva
