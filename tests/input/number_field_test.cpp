#include <string>
#include <vector>

#include "input/field_editor.h"
#include "input/input_fixture.h"
#include "support/exact_values.h"

namespace korva::test {
namespace {

class NumberFieldTest : public InputTest {
 protected:
  KeySet Standard() const { return KeyUp | KeyDown | KeyEnter | KeyEsc; }
  Key Edit(double& value, const std::string& keys, int width = 7) {
    recording.Type(keys);
    return EditNumber(width, 40, 8, value);
  }
  // The field on a number of a case: its decimal in, the field's decimal out.
  Key EditNumber(int width, int column, int row, double& value, FieldDigits digits = {99, 2}) {
    TypedNumber typed = FieldNumber(Dec(value));
    const Key key = EditNumberField(program, Standard(), width, column, row, typed, digits);
    value = NearestDouble(typed);
    return key;
  }
  RecordingConsole recording;
  const ScreenTerminal shownOnRecording{recording};
};

TEST_F(NumberFieldTest, DigitsEnterFromTheRightAndDecimalsFromTheLeft) {
  double value = 0;
  const Key key = Edit(value, "12.5\r");
  struct Step {
    std::string cells;  // columns 40 to 46 before the key is read
    int cursorCol;
  };
  const Step steps[] = {
      {"    .00", 44},  // before 1
      {"   1.00", 44},  // before 2
      {"  12.00", 44},  // before .
      {"  12.00", 45},  // before 5
      {"  12.50", 46},  // before Enter
  };
  ASSERT_EQ(recording.images.size(), std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ImageRow(recording.images[i], 8, 40, 7), steps[i].cells);
    EXPECT_EQ(recording.images[i].cursorCol, steps[i].cursorCol);
    EXPECT_EQ(recording.images[i].cursorRow, 8);
    EXPECT_EQ(recording.images[i].cells[7u * 80u + 39u].attr, 0x71);
  }
  EXPECT_EQ(key, KeyEnter);
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(RowText(8, 40, 7), "  12.50");
  for (int col = 40; col <= 46; ++col) EXPECT_EQ(AttrAt(8, col), 0x17) << col;
}

TEST_F(NumberFieldTest, ValuesStoredAndShown) {
  struct Case {
    double initial;
    std::string keys;
    int width;
    double value;
    std::string cells;  // after the edit
    Key key;
  };
  const Case cases[] = {
      {12.5, "\b\r", 7, 1.5, "   1.50", KeyEnter},
      {12.5, "", 7, 12.5, "  12.50", KeyDown},           // Down only: untouched
      {3.14159, "\r", 7, 3.14159, "   3.14", KeyEnter},  // untouched keeps every decimal
      {3.14159, ".\r", 7, 3.14, "   3.14", KeyEnter},    // touched: rebuilt from the buffer
      {0, "\r", 7, 0, "       ", KeyEnter},
      {0, ".\b\r", 7, 0, "       ", KeyEnter},
      {12.5, ".\b3\r", 7, 123.5, " 123.50", KeyEnter},   // the decimals survive the way back
      {0, ".759\r", 7, 0.75, "   0.75", KeyEnter},       // a third decimal is dropped
      {0, "12345\r", 7, 1234, "1234.00", KeyEnter},      // a fifth integer digit is dropped
      {0, "123.456\r", 5, 12.45, "12.45", KeyEnter},
      {0, "a-+e 1\t,\r", 7, 1, "   1.00", KeyEnter},     // only digits, the point and Backspace
      {0, "7\x1b", 7, 7, "   7.00", KeyEsc},         // Esc commits too
      {0.25, "3\r", 7, 3.25, "   3.25", KeyEnter},       // 0.25 is ".25": no integer digits
      {8, ".5\r", 7, 8.5, "   8.50", KeyEnter},          // no point: decimals "00"
      {1.15, ".\r", 7, 1.15, "   1.15", KeyEnter},       // cut from the value's shortest text
      {2.999, ".\r", 7, 2.99, "   2.99", KeyEnter},      // cut, not rounded
      {45.5, "\b\b\b9\r", 7, 9.5, "   9.50", KeyEnter},  // Backspace past the last digit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.initial << " '" << c.keys << "'");
    double value = c.initial;
    if (c.keys.empty()) recording.PressExtended(kScanDown);
    EXPECT_EQ(Edit(value, c.keys, c.width), c.key);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(RowText(8, 40, c.width), c.cells);
    EXPECT_EQ(recording.Pending(), 0u);
  }
  EXPECT_EQ(recording.beeps, 0);
}

TEST_F(NumberFieldTest, IntermediateCellsOfBackspaceInBothParts) {
  double value = 12.5;
  Edit(value, "\b.75\b\r");
  struct Step {
    std::string cells;
    int cursorCol;
  };
  const Step steps[] = {
      {"  12.50", 44},  // before Backspace
      {"   1.50", 44},  // before .
      {"   1.50", 45},  // before 7
      {"   1.70", 46},  // before 5
      {"   1.75", 46},  // before Backspace: the cursor stays on the second decimal
      {"   1.70", 46},  // before Enter: "0" in the cell, cursor on it
  };
  ASSERT_EQ(recording.images.size(), std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ImageRow(recording.images[i], 8, 40, 7), steps[i].cells);
    EXPECT_EQ(recording.images[i].cursorCol, steps[i].cursorCol);
  }
  EXPECT_EQ(value, 1.7);
}

// A millimetre job's fields: D1 to D3 take four integer digits and one decimal, the
// tolerances one integer digit and two decimals; the point stays in its cell.
TEST_F(NumberFieldTest, FewerDigitsThanTheCellsHold) {
  struct Case {
    double initial;
    std::string keys;
    int width;
    FieldDigits digits;
    double value;
    std::string editing;  // the cells just before the exit key
    std::string cells;    // after the edit
  };
  const Case cases[] = {
      {0, "\r", 7, {4, 1}, 0, "    .0 ", "       "},
      {0, "123456.789\r", 7, {4, 1}, 1234.7, "1234.7 ", "1234.7 "},
      {254, "\r", 7, {4, 1}, 254, " 254.0 ", " 254.0 "},
      {203.25, "\r", 7, {4, 1}, 203.25, " 203.3 ", " 203.3 "},  // untouched: kept as it was
      {203.25, ".\r", 7, {4, 1}, 203.2, " 203.3 ", " 203.2 "},   // the buffer holds one decimal
      {0, "12.345\r", 5, {1, 2}, 1.34, " 1.34", " 1.34"},
      {0, "9.99\r", 5, {1, 2}, 9.99, " 9.99", " 9.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    recording.images.clear();
    double value = c.initial;
    recording.Type(c.keys);
    EXPECT_EQ(EditNumber(c.width, 40, 8, value, c.digits), KeyEnter);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(ImageRow(recording.images.back(), 8, 40, c.width), c.editing);
    EXPECT_EQ(RowText(8, 40, c.width), c.cells);
  }
}

TEST_F(NumberFieldTest, FieldCellsOfWidthFive) {
  double value = 0;
  recording.PressExtended(kScanUp);
  EXPECT_EQ(EditNumber(5, 70, 3, value), KeyUp);
  EXPECT_EQ(ImageRow(recording.images[0], 3, 70, 5), "  .00");
  EXPECT_EQ(recording.images[0].cursorCol, 72);
  EXPECT_EQ(RowText(3, 70, 5), "     ");
  EXPECT_EQ(AttrAt(3, 75), 0);  // nothing written past the field
}

}  // namespace
}  // namespace korva::test
