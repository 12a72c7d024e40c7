#pragma once
// The eight reading fields shared by the desired and the actual readings screens: one
// five-character text per dial position, each in its box of the dial diagram.
#include <string>
#include <vector>

#include "job/job.h"
#include "job/program.h"

namespace korva {

// Prints the eight texts in their boxes in the print colours.
void ShowReadingTexts(const DialTable<TypedNumber>& readings);

// Edits the eight texts from the STAT top field until Esc. Up and Down (or Enter) go to
// the previous and next field, wrapping; Right and Left jump to the same position on the
// other dial.
void EditReadingFields(Program& program, DialTable<TypedNumber>& texts);

// Text fields after the eight, each at (row, column): Down from the last reading goes to
// the first of them, and on from the last of them to the first reading. Right and Left
// leave the cursor in such a field.
struct ExtraTextField {
  TypedNumber* text;  // a member of the program's job: its field's width is its row's
  int row;
  int column;
};
void EditReadingFields(Program& program, DialTable<TypedNumber>& texts, const std::vector<ExtraTextField>& extras);

}  // namespace korva
