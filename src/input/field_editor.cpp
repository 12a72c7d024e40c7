#include "input/field_editor.h"

#include "input/field_cells.h"
#include "input/field_keys.h"
#include "input/number_field.h"
#include "job/job_keeper.h"
#include "platform/platform.h"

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
  ThePlatform().console->Beep();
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

// Edits a "C" or "N" text field; the editing colours are set. Every change is stored at
// once. A handler that changes the stored text meanwhile (the clear key) is noticed when
// the next key arrives: the edit then goes on from what the field now holds, so the
// editor's count of characters never runs out of step with the text.
void EditTextValue(const std::string& exitKeys, int width, int column, int row, std::string mask,
                   FieldType fieldType, std::string& stored, KeyCode& key) {
  // A one-character mask stands first in a field of "#" cells; an empty one is all "#".
  if (mask.size() == 1 && width > 1) mask.append(static_cast<std::size_t>(width - 1), '#');

  int literals = 0;
  for (int i = 0; i < width; ++i) literals += IsLiteral(MaskAt(mask, i)) ? 1 : 0;
  const int capacity = width - literals;

  std::string text;
  int length = 0;
  int maskIndex = 0;
  int cursorCol = column;

  // Writes keep to the field's cells and the cursor to at most the cell after the field,
  // even when a caller's text is longer than the field can show.
  const auto put = [&](int col, char ch) {
    if (col >= column && col < column + width) PutFieldChar(row, col, ch);
  };
  const auto place = [&] { PlaceFieldCursor(row, std::min(cursorCol, column + std::max(width, 0))); };

  const auto begin = [&] {
    text = stored;
    length = static_cast<int>(text.size());
    ShowTextField(row, column, width, mask, text, true);
    // The cursor goes to the next cell to fill: past the literals that lie before the
    // (length + 1)-th "#" cell, or past all of them when the text fills every "#" cell.
    int literalsBefore = 0;
    int hashes = 0;
    for (int i = 0; i < static_cast<int>(mask.size()); ++i) {
      if (IsLiteral(MaskAt(mask, i))) {
        ++literalsBefore;
      } else if (++hashes == length + 1) {
        break;
      }
    }
    maskIndex = length + literalsBefore;
    cursorCol = column + maskIndex;
    place();
  };
  begin();

  for (;;) {
    KeyCode exitKey;
    KeyCode typed;
    int isExit = 0;
    ReadFieldKey(exitKey, typed, isExit, exitKeys, fieldType, 0);
    if (stored != text) begin();
    if (isExit == 1) {
      key = exitKey;
      break;
    }
    if (typed == KeyBackspace) {
      if (length > 0 && !(maskIndex == 1 && IsLiteral(MaskAt(mask, 0)))) {
        --length;
        text.resize(static_cast<std::size_t>(length));
        stored = text;
        if (IsLiteral(MaskAt(mask, maskIndex - 1))) {
          --maskIndex;
          --cursorCol;
        }
        --cursorCol;
        if (maskIndex >= 1) --maskIndex;
        put(cursorCol, ' ');
        place();
      }
      continue;
    }
    if (length + 1 > capacity) {
      Beep();
      continue;
    }
    ++length;
    text += typed;
    stored = text;
    if (IsLiteral(MaskAt(mask, maskIndex))) {
      ++maskIndex;
      ++cursorCol;
    }
    put(cursorCol, typed[0]);
    ++cursorCol;
    ++maskIndex;
    place();
  }

  SetFormColours();
  ShowTextField(row, column, width, mask, text, !text.empty());
}

}  // namespace

void EditField(const std::string& exitKeys, int width, int column, int row, std::string mask,
               FieldType fieldType, std::string& text, double& value, KeyCode& key) {
  SetEditingColours();
  if (fieldType == FieldType::number) {
    EditRealField(exitKeys, width, column, row, value, key);
  } else {
    EditTextValue(exitKeys, width, column, row, std::move(mask), fieldType, text, key);
  }
  // The field has stored its value whatever the exit key: it is kept at once.
  NoteFieldStored();
}

KeyCode EditTextField(const std::string& exitKeys, int width, int column, int row, const std::string& mask,
                      std::string& text, int digitsOnly) {
  double unused = 0;
  KeyCode key;
  EditField(exitKeys, width, column, row, mask, digitsOnly == 1 ? FieldType::digits : FieldType::text, text, unused, key);
  return key;
}

KeyCode EditNumberField(const std::string& exitKeys, int width, int column, int row, double& value) {
  std::string unused;
  KeyCode key;
  EditField(exitKeys, width, column, row, "#", FieldType::number, unused, value, key);
  return key;
}

}  // namespace korva
