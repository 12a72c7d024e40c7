#include "input/function_keys.h"

#include "input/input_fixture.h"

namespace korva::test {
namespace {

class SoftKeyLineTest : public InputTest {
 protected:
  // Leaves keys 6 to 9 without labels, so one drawing covers both labelled and empty slots.
  void Label() {
    SetFunctionKeyLabel(1, " HELP ");
    SetFunctionKeyLabel(2, " CLR ");
    SetFunctionKeyLabel(3, " TOL ");
    SetFunctionKeyLabel(4, " VOSK ");
    SetFunctionKeyLabel(5, " CALC ");
    SetFunctionKeyLabel(10, " QUIT ");
  }
};

// Key k has its number at column 8k - 7 and its label in the six cells after it: key 7 is at 49,
// with its label from 50. Key 10 shows as 0 at 73, so its label ends at 79.
TEST_F(SoftKeyLineTest, DrawsNumbersPlainAndLabelsReversedInSeventyNineColumns) {
  Label();
  // A marker with its own attribute, to show that drawing stops short of column 80.
  CellAt(25, 80) = ScreenCell{'#', 0x4E};
  // Parked away from row 25, so the checks at the end prove that drawing puts the cursor back.
  LocateCursor(3, 9);
  SetPrintColours(7, 1, 1);
  SetSoftKeyLine(true);
  EXPECT_EQ(RowText(25, 1, 80),
            "1 HELP  2 CLR   3 TOL   4 VOSK  5 CALC  6       7       8       9       0 QUIT #");
  const std::uint8_t plain = MakeAttr(7, 1);
  const std::uint8_t reverse = MakeAttr(1, 7);
  // Key 2: blank, number, five label cells, one padding blank.
  EXPECT_EQ(CellAt(25, 8).attr, plain);
  EXPECT_EQ(CellAt(25, 9).attr, plain);
  for (int col = 10; col <= 14; ++col) EXPECT_EQ(CellAt(25, col).attr, reverse) << col;
  EXPECT_EQ(CellAt(25, 15).attr, plain);
  EXPECT_EQ(CellAt(25, 1).attr, plain);
  EXPECT_EQ(CellAt(25, 2).attr, reverse);
  EXPECT_EQ(CellAt(25, 50).attr, plain);  // key 7 unlabelled
  EXPECT_EQ(CellAt(25, 80), (ScreenCell{'#', 0x4E}));
  EXPECT_EQ(Screen().cursorRow, 3);
  EXPECT_EQ(Screen().cursorCol, 9);
}

TEST_F(SoftKeyLineTest, ALabelChangeRedrawsTheLineOnlyWhileItIsOn) {
  SetFunctionKeyLabel(7, " PRINT");
  // Zero differs from a drawn blank, which matters because this label starts with a space.
  EXPECT_EQ(CellAt(25, 50).ch, 0);  // off: nothing drawn
  SetSoftKeyLine(true);
  EXPECT_EQ(RowText(25, 48, 8), " 7 PRINT");
  SetFunctionKeyLabel(7, "");
  EXPECT_EQ(RowText(25, 48, 8), " 7      ");
  EXPECT_EQ(CellAt(25, 51).attr, MakeAttr(7, 1));
}

TEST_F(SoftKeyLineTest, LongLabelsAreShownToSix) {
  SetFunctionKeyLabel(9, "ABCDEFGHIJKLMNOPQRST");
  SetSoftKeyLine(true);
  // Starts at column 64, the blank before the 9, and ends at 72, so a seventh letter would show.
  EXPECT_EQ(RowText(25, 64, 9), " 9ABCDEF ");
}

TEST_F(SoftKeyLineTest, TakesThePrintColoursCurrentWhenDrawn) {
  SetPrintColours(14, 4, 1);
  SetFunctionKeyLabel(1, " HELP ");
  SetSoftKeyLine(true);
  EXPECT_EQ(CellAt(25, 1).attr, MakeAttr(14, 4));
  // Colour 14 is binary 1110; its low three bits give 6.
  EXPECT_EQ(CellAt(25, 2).attr, MakeAttr(4, 6));  // exchanged; background keeps three bits
}

// Key numbers start at 1, which leaves 0 free to mean no function key.
TEST(FunctionKeyNumberTest, MapsF1ToF10AndNothingElse) {
  EXPECT_EQ(FunctionKeyNumber(kScanF1), 1);
  EXPECT_EQ(FunctionKeyNumber(kScanF10), 10);
  EXPECT_EQ(FunctionKeyNumber(kScanF11), 0);
  EXPECT_EQ(FunctionKeyNumber(kScanUp), 0);
  EXPECT_EQ(FunctionKeyNumber(58), 0);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

Changed NoHandler(Program&) { return Changed::nothing; }

// An installed table arms its start-up keys at once and the others only where they are
// armed, and a key's label always comes from its row.
TEST_F(SoftKeyLineTest, AnInstalledTableArmsEachKeyWhereItsRowSays) {
  static constexpr FunctionKeyDefinition kTable[] = {
      {1, " ONE", NoHandler, KeyArming::kAlwaysButCalculator},
      {4, " FOUR", NoHandler, KeyArming::kAlways},
      {7, " SEVEN", NoHandler, KeyArming::kResultScreens},
  };
  InstallFunctionKeys(kTable, program);
  SetSoftKeyLine(true);
  EXPECT_TRUE(FunctionKeyTrapped(1));
  EXPECT_TRUE(FunctionKeyTrapped(4));
  EXPECT_FALSE(FunctionKeyTrapped(7));
  EXPECT_EQ(RowText(25, 48, 8), " 7      ");

  ArmFunctionKeys(KeyArming::kResultScreens, true);
  EXPECT_TRUE(FunctionKeyTrapped(7));
  EXPECT_EQ(RowText(25, 48, 8), " 7 SEVEN");
  ArmFunctionKeys(KeyArming::kResultScreens, false);
  EXPECT_FALSE(FunctionKeyTrapped(7));
  EXPECT_EQ(RowText(25, 48, 8), " 7      ");
  EXPECT_TRUE(FunctionKeyTrapped(4));  // the other keys keep their arming
  EXPECT_EQ(RowText(25, 24, 8), " 4 FOUR ");

  EXPECT_TRUE(FunctionKeyOwnedByCalculator(1));
  EXPECT_FALSE(FunctionKeyOwnedByCalculator(4));
  EXPECT_FALSE(FunctionKeyOwnedByCalculator(2));  // not in the table
}

}  // namespace
}  // namespace korva::test
