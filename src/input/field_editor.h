#pragma once
// The single-line field editor behind every input field.
#include <string>

#include "input/field_keys.h"
#include "input/key_codes.h"

namespace korva {

// The common editor: a text or digits field edits text, a number field value. Returns
// the key code of the exit key.
KeyCode EditField(const std::string& exitKeys, int width, int column, int row, std::string mask,
                  FieldType fieldType, std::string& text, double& value);

// Returns the key code of the exit key that ended the edit.
KeyCode EditTextField(const std::string& exitKeys, int width, int column, int row, const std::string& mask,
                      std::string& text, bool digitsOnly);
KeyCode EditNumberField(const std::string& exitKeys, int width, int column, int row, double& value);

}  // namespace korva
