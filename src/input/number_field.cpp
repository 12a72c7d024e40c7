#include "input/number_field.h"

#include <algorithm>

#include "input/field_cells.h"
#include "input/field_keys.h"
#include "job/format_number.h"
#include "job/text_to_number.h"

namespace korva {

namespace {

// The edit buffer of one call, filled from the value's plain decimal text: the digits
// before its point, and the first ones after it, as many as the field has (cut, not
// rounded).
struct NumberBuffer {
  std::string integerDigits;
  std::string decimals;
};

NumberBuffer BufferFrom(const Decimal& value, int decimals) {
  NumberBuffer buffer;
  if (value.IsZero() || value.exponent > 40) return buffer;  // no field holds more digits
  Decimal magnitude = value;
  magnitude.negative = false;
  const std::string plain = DecimalText(magnitude);
  const std::size_t point = plain.find('.');
  if (point == std::string::npos) {
    buffer.integerDigits = plain;
    buffer.decimals = std::string(static_cast<std::size_t>(decimals), '0');
  } else {
    buffer.integerDigits = plain.substr(0, point);
    buffer.decimals = plain.substr(point + 1, static_cast<std::size_t>(decimals));
  }
  if (buffer.integerDigits == "0") buffer.integerDigits.clear();  // 0.25 is written .25
  return buffer;
}

// The decimal of the digits, in its plain form ("10.5" for 10.50).
TypedNumber ValueOf(const NumberBuffer& buffer) {
  const std::string digits = (buffer.integerDigits.empty() ? "0" : buffer.integerDigits) + "." +
                             (buffer.decimals.empty() ? "0" : buffer.decimals);
  return FieldNumber(TextDecimal(digits));
}

}  // namespace

Key EditRealField(KeySet exitKeys, int width, int column, int row, TypedNumber& value, FieldDigits fieldDigits) {
  Key key;
  const int integerCells = width - 3;
  const int integerDigits = std::min(fieldDigits.integer, integerCells);
  const int decimals = std::clamp(fieldDigits.decimals, 1, 2);
  const int pointCell = column + width - 3;
  const int firstDecimalCell = column + width - 2;
  const std::string format = std::string(static_cast<std::size_t>(std::max(integerCells, 0)), '#') + "." +
                             std::string(static_cast<std::size_t>(decimals), '#');

  // Every write stays inside the field, whatever a caller's value holds.
  const auto write = [&](int col, const std::string& text) {
    for (char ch : text) {
      if (col >= column && col < column + width) PutFieldChar(row, col, ch);
      ++col;
    }
  };
  const auto blankField = [&] { write(column, std::string(static_cast<std::size_t>(std::max(width, 0)), ' ')); };

  NumberBuffer buffer = BufferFrom(value.value, decimals);
  if (value.value.IsZero()) {
    blankField();
    write(pointCell, "." + std::string(static_cast<std::size_t>(decimals), '0'));
  } else {
    write(column, FormatNumber(format, value.value));
  }

  bool decimalPart = false;
  bool changed = false;
  int decimalsTyped = 0;
  int insertion = pointCell - static_cast<int>(buffer.integerDigits.size());
  PlaceFieldCursor(row, pointCell);

  for (;;) {
    const auto [typed, isExit] = ReadFieldKey(exitKeys, FieldType::number, decimalPart);
    if (isExit) {
      key = typed;
      break;
    }
    changed = true;
    const char ch = static_cast<char>(typed.Char());
    const bool backspace = typed == KeyBackspace;
    std::string& digits = buffer.integerDigits;

    if (!decimalPart) {
      if (ch == '.') {
        decimalPart = true;
        decimalsTyped = 0;
        insertion = firstDecimalCell;
        PlaceFieldCursor(row, insertion);
      } else if (backspace) {
        if (!digits.empty()) {
          // The digits stay right-aligned against the point.
          write(insertion, " ");
          ++insertion;
          digits.pop_back();
          write(insertion, digits);
          PlaceFieldCursor(row, pointCell);
        }
      } else if (static_cast<int>(digits.size()) < integerDigits) {
        digits += ch;
        --insertion;
        write(insertion, digits);
        PlaceFieldCursor(row, pointCell);
      }
      continue;
    }

    if (backspace) {
      if (decimalsTyped == 0) {
        decimalPart = false;
        insertion = pointCell - static_cast<int>(digits.size());
        PlaceFieldCursor(row, pointCell);
      } else {
        --insertion;
        --decimalsTyped;
        buffer.decimals.resize(static_cast<std::size_t>(decimalsTyped));
        write(insertion, "0");
        PlaceFieldCursor(row, insertion);
      }
    } else if (decimalsTyped < decimals) {
      ++decimalsTyped;
      const std::size_t at = static_cast<std::size_t>(decimalsTyped - 1);
      if (at < buffer.decimals.size()) {
        buffer.decimals[at] = ch;
      } else {
        buffer.decimals += ch;
      }
      write(insertion, std::string(1, ch));
      // After the last decimal the cursor stays on its cell.
      PlaceFieldCursor(row, decimalsTyped == decimals ? insertion : insertion + 1);
      ++insertion;
    }
  }

  // An untouched field keeps its value exactly, more decimals than it shows included.
  if (changed) value = ValueOf(buffer);
  SetFormColours();
  blankField();
  if (!value.value.IsZero()) write(column, FormatNumber(format, value.value));
  return key;
}

}  // namespace korva
