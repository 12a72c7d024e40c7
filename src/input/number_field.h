#pragma once
// The number field (FieldType::number) of the common field editor.
#include "job/units.h"
#include "platform/key.h"

namespace korva {

// Edits value in the number field of the given width at (row, column) and returns the
// exit key. The editing colours are already set. The point stands in the third cell from
// the right whatever the digits: the integer digits are typed into the cells before it
// (at most digits.integer of them), the decimals after it (digits.decimals, 1 or 2).
Key EditRealField(KeySet exitKeys, int width, int column, int row, double& value, FieldDigits digits);

}  // namespace korva
