#pragma once
// The number field (FieldType::number) of the common field editor.
#include <string>

#include "input/key_codes.h"

namespace korva {

// Edits value in the number field of the given width at (row, column) and returns the
// exit key. The editing colours are already set.
KeyCode EditRealField(const std::string& exitKeys, int width, int column, int row, double& value);

}  // namespace korva
