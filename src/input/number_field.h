#pragma once
// The number field (FieldType::number) of the common field editor.
#include "job/typed_number.h"
#include "job/units.h"
#include "platform/key.h"

namespace korva {

// Edits value in the number field of the given width at (row, column) and returns the
// exit key. The editing colours are already set. The point stands in the third cell from
// the right whatever the digits: the integer digits are typed into the cells before it
// (at most digits.integer of them), the decimals after it (digits.decimals, 1 or 2). A
// changed field's entry is the decimal of its digits, its text that decimal's plain form.
Key EditRealField(KeySet exitKeys, int width, int column, int row, TypedNumber& value, FieldDigits digits);

}  // namespace korva
