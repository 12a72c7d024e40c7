#include "forms/reading_fields.h"

#include <array>

#include "input/field_editor.h"
#include "input/field_order.h"
#include "job/job_fields.h"
#include "platform/key.h"
#include "screen/screen.h"

namespace korva {

namespace {

struct ReadingField {
  Shaft shaft;
  DialPosition position;
  int row;
  int column;
};

// In editing order: the STAT dial clockwise from the top, then the MOVE dial.
constexpr std::array<ReadingField, 8> kFields{{
    {stationary, top, 7, 17},
    {stationary, right, 12, 32},
    {stationary, bottom, 17, 17},
    {stationary, left, 12, 4},
    {moveable, top, 7, 56},
    {moveable, right, 12, 71},
    {moveable, bottom, 17, 56},
    {moveable, left, 12, 43},
}};

TypedNumber& EntryOf(DialTable<TypedNumber>& texts, const ReadingField& field) {
  return texts[static_cast<std::size_t>(field.shaft)][static_cast<std::size_t>(field.position)];
}

}  // namespace

void ShowReadingTexts(const DialTable<TypedNumber>& texts) {
  for (const ReadingField& field : kFields) {
    PrintAt(field.row, field.column,
            texts[static_cast<std::size_t>(field.shaft)][static_cast<std::size_t>(field.position)].text);
  }
}

void EditReadingFields(Program& program, DialTable<TypedNumber>& texts, const std::vector<ExtraTextField>& extras) {
  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc | KeyRight | KeyLeft;
  constexpr int readings = static_cast<int>(kFields.size());
  const auto edit = [&](int current) {
    if (current > readings) {
      const ExtraTextField& extra = extras[static_cast<std::size_t>(current - readings - 1)];
      return EditTextField(program, exitKeys, RuleOf(program.state.job, *extra.text).width, extra.column, extra.row, "#",
                           *extra.text, false);
    }
    const ReadingField& field = kFields[static_cast<std::size_t>(current - 1)];
    TypedNumber& entry = EntryOf(texts, field);
    return EditTextField(program, exitKeys, RuleOf(program.state.job, entry).width, field.column, field.row, "#", entry,
                         false);
  };
  const auto next = [](int current, int count, Key key) {
    // Right and Left: the same position on the other dial.
    if ((KeyRight | KeyLeft).Has(key)) {
      if (current > readings) return current;
      return current <= readings / 2 ? current + readings / 2 : current - readings / 2;
    }
    return NextField(current, count, key);
  };
  EditFieldsUntilEsc(readings + static_cast<int>(extras.size()), edit, next);
}

void EditReadingFields(Program& program, DialTable<TypedNumber>& texts) { EditReadingFields(program, texts, {}); }

}  // namespace korva
