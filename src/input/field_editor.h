#pragma once
// The single-line field editor behind every input field.
#include <string>

#include "input/field_keys.h"
#include "job/program.h"
#include "job/typed_number.h"
#include "job/units.h"
#include "platform/key.h"

namespace korva {

// The common editor: a text or digits field edits text, a number field value. Returns
// the exit key. A number field takes digits: by default as many integer
// digits as its cells before the point hold, and two decimals. The stored value is told
// to the program's keeper whatever the exit key.
Key EditField(Program& program, KeySet exitKeys, int width, int column, int row, std::string mask,
                  FieldType fieldType, std::string& text, TypedNumber& value, FieldDigits digits = {99, 2});

// Returns the exit key that ended the edit.
Key EditTextField(Program& program, KeySet exitKeys, int width, int column, int row,
                      const std::string& mask, std::string& text, bool digitsOnly);
// The same with the characters of a field type: text, digits, or decimal (the digits and
// the point).
Key EditTextField(Program& program, KeySet exitKeys, int width, int column, int row,
                      const std::string& mask, std::string& text, FieldType fieldType);
// A typed number in a text field: its text edited, then read once as the field stores it.
Key EditTextField(Program& program, KeySet exitKeys, int width, int column, int row, const std::string& mask,
                  TypedNumber& entry, bool digitsOnly);
Key EditTextField(Program& program, KeySet exitKeys, int width, int column, int row, const std::string& mask,
                  TypedNumber& entry, FieldType fieldType);
Key EditNumberField(Program& program, KeySet exitKeys, int width, int column, int row,
                        TypedNumber& value, FieldDigits digits = {99, 2});

}  // namespace korva
