#include "input/field_editor.h"

#include "input/field_cells.h"
#include "input/field_keys.h"
#include "input/number_field.h"
#include "job/job_keeper.h"

namespace korva {

namespace {

bool IsLiteral(char maskChar) { return maskChar != '#'; }

// The mask character at a 0-based position; past the end of the mask every cell is "#".
char MaskAt(const std::string& mask, int index) {
  if (index < 0 || index >= static_cast<int>(mask.size())) return '#';
  return mask[static_cast<std::size_t>(index)];
}

void Beep() {
  FlushScreen();
  ConnectedTerminal()->Beep();
}

// Draws the field's width cells from column: literals (only when showLiterals), else the
// text's characters in turn, else blanks; a text longer than the field is cut.
void ShowTextField(int row, int column, int width, const std::string& mask, const std::string& text,
                   bool showLiterals) {
  std::size_t next = 0;
  for (int i = 0; i < width; ++i) {
    const char m = MaskAt(mask, i);
    char ch = ' ';
    if (IsLiteral(m) && showLiterals) {
      ch = m;
    } else if (next < text.size()) {
      ch = text[next++];
    }
    PutFieldChar(row, column + i, ch);
  }
}

// A "C" or "N" text field being edited: its text, the mask position passed and the
// cursor. Every change is stored at once.
class TextFieldEdit {
 public:
  TextFieldEdit(int width, int column, int row, std::string mask, std::string& stored)
      : width_(width), column_(column), row_(row), mask_(std::move(mask)), stored_(stored) {
    // A one-character mask stands first in a field of "#" cells; an empty one is all "#".
    if (mask_.size() == 1 && width_ > 1) mask_.append(static_cast<std::size_t>(width_ - 1), '#');
    int literals = 0;
    for (int i = 0; i < width_; ++i) literals += IsLiteral(MaskAt(mask_, i)) ? 1 : 0;
    capacity_ = width_ - literals;
    Begin();
  }

  // A handler that changed the stored text meanwhile (the clear key) is noticed at the
  // next key: the edit goes on from what the field now holds, so the count of characters
  // never runs out of step with the text.
  void Resync() {
    if (stored_ != text_) Begin();
  }

  void Backspace() {
    if (text_.empty() || (maskIndex_ == 1 && IsLiteral(MaskAt(mask_, 0)))) return;  // nothing, no sound
    text_.pop_back();
    stored_ = text_;
    if (IsLiteral(MaskAt(mask_, maskIndex_ - 1))) {
      --maskIndex_;
      --cursorCol_;
    }
    --cursorCol_;
    if (maskIndex_ >= 1) --maskIndex_;
    Put(cursorCol_, ' ');
    Place();
  }

  void Type(char ch) {
    if (static_cast<int>(text_.size()) + 1 > capacity_) return Beep();
    text_ += ch;
    stored_ = text_;
    if (IsLiteral(MaskAt(mask_, maskIndex_))) {  // step over a literal
      ++maskIndex_;
      ++cursorCol_;
    }
    Put(cursorCol_, ch);
    ++cursorCol_;
    ++maskIndex_;
    Place();
  }

  // In the form colours; an empty text leaves the literals blank too.
  void Finish() {
    SetFormColours();
    ShowTextField(row_, column_, width_, mask_, text_, !text_.empty());
  }

 private:
  void Begin() {
    text_ = stored_;
    ShowTextField(row_, column_, width_, mask_, text_, true);
    // The cursor goes to the next cell to fill: past the literals that lie before the
    // (length + 1)-th "#" cell, or past all of them when the text fills every "#" cell.
    const int length = static_cast<int>(text_.size());
    int literalsBefore = 0;
    int hashes = 0;
    for (int i = 0; i < static_cast<int>(mask_.size()); ++i) {
      if (IsLiteral(MaskAt(mask_, i))) {
        ++literalsBefore;
      } else if (++hashes == length + 1) {
        break;
      }
    }
    maskIndex_ = length + literalsBefore;
    cursorCol_ = column_ + maskIndex_;
    Place();
  }

  // Writes keep to the field's cells and the cursor to at most the cell after the field,
  // even when a caller's text is longer than the field can show.
  void Put(int col, char ch) const {
    if (col >= column_ && col < column_ + width_) PutFieldChar(row_, col, ch);
  }
  void Place() const { PlaceFieldCursor(row_, std::min(cursorCol_, column_ + std::max(width_, 0))); }

  const int width_;
  const int column_;
  const int row_;
  std::string mask_;
  std::string& stored_;
  int capacity_ = 0;
  std::string text_;
  int maskIndex_ = 0;  // the last mask position passed, 0 before the first
  int cursorCol_ = 0;
};

// Edits a "C" or "N" text field until an exit key, which it returns; the editing colours
// are set.
Key EditTextValue(KeySet exitKeys, int width, int column, int row, std::string mask,
                      FieldType fieldType, std::string& stored) {
  TextFieldEdit edit(width, column, row, std::move(mask), stored);
  for (;;) {
    const FieldKey typed = ReadFieldKey(exitKeys, fieldType, false);
    edit.Resync();
    if (typed.isExit) {
      edit.Finish();
      return typed.key;
    }
    if (typed.key == KeyBackspace) {
      edit.Backspace();
    } else {
      edit.Type(static_cast<char>(typed.key.Char()));
    }
  }
}

}  // namespace

Key EditField(Program& program, KeySet exitKeys, int width, int column, int row, std::string mask,
                  FieldType fieldType, std::string& text, TypedNumber& value, FieldDigits digits) {
  SetEditingColours();
  const Key key = fieldType == FieldType::number
                          ? EditRealField(exitKeys, width, column, row, value, digits)
                          : EditTextValue(exitKeys, width, column, row, std::move(mask), fieldType, text);
  // A typed number is read once, here, as its field stores it.
  if (&text == &value.text) value = TypedNumber(std::string(text));
  // The field has stored its value whatever the exit key: it is kept at once.
  NoteFieldStored(program);
  return key;
}

Key EditTextField(Program& program, KeySet exitKeys, int width, int column, int row,
                      const std::string& mask, std::string& text, bool digitsOnly) {
  TypedNumber unused;
  return EditField(program, exitKeys, width, column, row, mask, digitsOnly ? FieldType::digits : FieldType::text, text, unused);
}

Key EditTextField(Program& program, KeySet exitKeys, int width, int column, int row,
                      const std::string& mask, std::string& text, FieldType fieldType) {
  TypedNumber unused;
  return EditField(program, exitKeys, width, column, row, mask, fieldType, text, unused);
}

Key EditTextField(Program& program, KeySet exitKeys, int width, int column, int row, const std::string& mask,
                  TypedNumber& entry, bool digitsOnly) {
  return EditTextField(program, exitKeys, width, column, row, mask, entry,
                       digitsOnly ? FieldType::digits : FieldType::text);
}

Key EditTextField(Program& program, KeySet exitKeys, int width, int column, int row, const std::string& mask,
                  TypedNumber& entry, FieldType fieldType) {
  return EditField(program, exitKeys, width, column, row, mask, fieldType, entry.text, entry);
}

Key EditNumberField(Program& program, KeySet exitKeys, int width, int column, int row,
                        TypedNumber& value, FieldDigits digits) {
  std::string unused;
  return EditField(program, exitKeys, width, column, row, "#", FieldType::number, unused, value, digits);
}

}  // namespace korva
