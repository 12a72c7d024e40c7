/*
 * Checks the functions that write characters and attributes straight into the grid of 25 rows by
 * 80 columns, both counted from 1. Each fixture test calls a primitive and reads the result back
 * from the grid, as text through Span and Picture or as attributes through Attrs and AttrRowText.
 * Where cells must stay untouched, several tests take a ScreenState before the call and compare it
 * afterwards; that state holds the cursor and colours as well as the cells.
 */
#include "screen/primitives.h"

#include <gtest/gtest.h>

#include "support/screen_fixture.h"

namespace korva::test {
namespace {

using PrimitivesTest = ScreenTest;

// The low four bits hold the foreground and the next three the background, while foregrounds 16 to
// 31 also set the top bit: 23 on 1 gives 7 + 0x10 + 0x80 = 0x97. The 32 by 8 round trip runs
// through all 256 attribute bytes.
TEST(Attributes, MakeAttrWorkedValuesAndInverse) {
  struct Case { int fg, bg; std::uint8_t attr; };
  for (const Case& c : {Case{7, 1, 0x17}, Case{15, 1, 0x1F}, Case{14, 4, 0x4E}, Case{0, 7, 0x70},
                        Case{8, 0, 0x08}, Case{23, 1, 0x97}, Case{31, 1, 0x9F}}) {
    EXPECT_EQ(MakeAttr(c.fg, c.bg), c.attr) << c.fg << "," << c.bg;
  }
  for (int fg = 0; fg < 32; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      EXPECT_EQ(AttrForeground(MakeAttr(fg, bg)), fg);
      EXPECT_EQ(AttrBackground(MakeAttr(fg, bg)), bg);
    }
  }
}

TEST_F(PrimitivesTest, PutTextWritesCellsWithoutMovingTheCursor) {
  PatternScreen();
  LocateCursor(7, 9);
  const ScreenState before = ScreenState::Capture();
  PutText(3, 5, "", 0x4E);
  EXPECT_EQ(ScreenState::Capture(), before);

  PutText(3, 5, "Shaft", 0x4E);
  EXPECT_EQ(Span(3, 4, 7), std::string(1, static_cast<char>(CharAt(3, 4))) + "Shaft" +
                               static_cast<char>(CharAt(3, 10)));
  EXPECT_EQ(AttrRowText(3, 5, 5), "4E 4E 4E 4E 4E");
  EXPECT_EQ(Screen().cursorRow, 7);
  EXPECT_EQ(Screen().cursorCol, 9);
}

TEST_F(PrimitivesTest, PutTextContinuesOnTheNextRowAndStopsAtTheLastCell) {
  // Columns 78 to 80 take ABC, and D and E go on in columns 1 and 2 of row 5.
  PutText(4, 78, "ABCDE", 0x17);
  EXPECT_EQ(Span(4, 78, 3), "ABC");
  EXPECT_EQ(Span(5, 1, 2), "DE");

  PatternScreen();
  const ScreenState before = ScreenState::Capture();
  PutText(25, 78, "XYZ-past-the-end", 0x17);
  EXPECT_EQ(Span(25, 78, 3), "XYZ");
  ScreenState after = ScreenState::Capture();
  // Putting the old last three cells back into the new snapshot lets one comparison cover the
  // other 1997 cells, the cursor and the colours.
  for (int c = 78; c <= 80; ++c) after.image.cells[24 * 80 + static_cast<std::size_t>(c - 1)] =
      before.image.cells[24 * 80 + static_cast<std::size_t>(c - 1)];
  EXPECT_EQ(after, before) << "only the last three cells change";

  // Characters left of column 1 are cut; the rest lands from column 1.
  PutText(2, -1, "abcd", 0x17);
  EXPECT_EQ(Span(2, 1, 2), "cd");
  // With a plain linear offset, the b meant for column 0 of row 2 would land in the cell before
  // it, at the end of row 1.
  EXPECT_NE(CharAt(1, 80), 'b');
}

TEST_F(PrimitivesTest, FillAndPaintBoxes) {
  FillBox(1, 1, 25, 80, '.', 0x17);
  PutText(6, 10, "abc", 0x17);
  FillBox(2, 3, 2, 4, 0, 0x4E);  // code 0 is legal and shows as a blank
  // Covers a and b and the two cells below them; their characters stay, and c in column 12 keeps
  // its old attribute.
  PaintBox(6, 10, 2, 2, 0x70);
  EXPECT_EQ(Picture(1, 1, 7, 13),
            ".............\n"
            "..    .......\n"
            "..    .......\n"
            ".............\n"
            ".............\n"
            ".........abc.\n"
            ".............");
  EXPECT_EQ(Attrs(1, 1, 7, 13, {{0x17, '.'}, {0x4E, 'F'}, {0x70, 'P'}}),
            ".............\n"
            "..FFFF.......\n"
            "..FFFF.......\n"
            ".............\n"
            ".............\n"
            ".........PP..\n"
            ".........PP..");
  // The picture shows code 0 and a space alike, so the stored code is read directly.
  EXPECT_EQ(CharAt(2, 3), 0);

  const ScreenState before = ScreenState::Capture();
  FillBox(5, 5, 3, 0, 'x', 0x70);
  PaintBox(5, 5, 0, 3, 0x70);
  FillBox(5, 5, -2, 3, 'x', 0x70);
  EXPECT_EQ(ScreenState::Capture(), before) << "empty rectangles write nothing";
}

TEST_F(PrimitivesTest, BoxesHangingOverTheEdgesAreCut) {
  FillBox(1, 1, 25, 80, '.', 0x17);
  FillBox(23, 78, 5, 5, '#', 0x4E);
  // Rows -3 to 1 and columns -3 to 2 leave just two cells on the screen: row 1, columns 1 and 2.
  FillBox(-3, -3, 5, 6, '#', 0x4E);
  PaintBox(0, 79, 30, 10, 0x70);
  EXPECT_EQ(Picture(1, 1, 2, 4), "##..\n....");
  EXPECT_EQ(Picture(22, 75, 4, 6), "......\n...###\n...###\n...###");
  std::string painted = "..PP";  // columns 77-80 of every row
  for (int r = 2; r <= 25; ++r) painted += r < 23 ? "\n..PP" : "\n.#PP";
  EXPECT_EQ(Attrs(1, 77, 25, 4, {{0x17, '.'}, {0x4E, '#'}, {0x70, 'P'}}), painted);
}

TEST_F(PrimitivesTest, SaveBoxLayoutAndRoundTrip) {
  PutText(2, 3, "ab", 0x17);
  PutText(3, 3, "cd", 0x4E);
  SavedCells buffer;
  SaveBox(2, 3, 2, 2, buffer);
  // Cells are stored row by row, each as its character followed by its attribute.
  EXPECT_EQ(buffer, (SavedCells{'a', 0x17, 'b', 0x17, 'c', 0x4E, 'd', 0x4E}));

  // Saved and restored in step even where the rectangle leaves the screen.
  PatternScreen();
  const ScreenState before = ScreenState::Capture();
  // Of these 6 rows and 8 columns, 3 and 5 are on the screen, yet the buffer has its full 96
  // bytes. A cell's place in it thus depends on the rectangle alone, which keeps saving and
  // restoring in step.
  SaveBox(23, 76, 6, 8, buffer);
  EXPECT_EQ(buffer.size(), 2u * 6 * 8);
  FillBox(1, 1, 25, 80, ' ', 0);
  RestoreBox(23, 76, 6, 8, buffer);
  for (int r = 23; r <= 25; ++r)
    for (int c = 76; c <= 80; ++c)
      EXPECT_EQ(CellAt(r, c), before.image.cells[static_cast<std::size_t>((r - 1) * 80 + c - 1)]);
  EXPECT_EQ(CharAt(22, 76), ' ');

  // A buffer too short for the rectangle restores what it holds and no more.
  RestoreBox(1, 1, 5, 5, SavedCells{'Q', 0x70, 'R'});
  EXPECT_EQ(CharAt(1, 1), 'Q');
  EXPECT_EQ(CharAt(1, 2), ' ');
}

TEST_F(PrimitivesTest, ShiftBoxRowsUpAndDown) {
  for (int r = 1; r <= 5; ++r) PutText(r, 1, std::string(4, static_cast<char>('0' + r)), 0x17);
  ShiftBoxRows("U", 2, 1, 3, 4);
  EXPECT_EQ(Picture(1, 1, 5, 4), "2222\n3333\n4444\n4444\n5555") << "the uncovered row 4 keeps its content";

  // Rows 1 and 2 move down in columns 2 and 3. Row 3 must receive the old 33 of row 2, not the 22
  // that has just replaced it, so the overlapping copy has to run from the bottom.
  ShiftBoxRows("D", 1, 2, 2, 2);
  EXPECT_EQ(Picture(1, 1, 5, 4), "2222\n3223\n4334\n4444\n5555");

  ShiftBoxRows("x", 2, 1, 1, 1);  // anything but "D" is up
  EXPECT_EQ(CharAt(1, 1), '3');

  // At the edges rows move out of the screen and nothing moves in from outside it.
  PatternScreen();
  const ScreenState before = ScreenState::Capture();
  ShiftBoxRows("D", 24, 1, 3, 80);
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(CellAt(25, c), before.image.cells[static_cast<std::size_t>(23 * 80 + c - 1)]);
  // Row 1 would move to row 0 and is dropped, and row 0 has nothing to give, so row 1 keeps its
  // content.
  ShiftBoxRows("U", 0, 1, 2, 80);
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(CellAt(1, c), before.image.cells[static_cast<std::size_t>(c - 1)]);
}

TEST_F(PrimitivesTest, CenterText) {
  // Half the distance from 35 to 61 is 13 and half the text is 7, so it starts in column 35 + 13 -
  // 7 = 41.
  CenterText(5, 35, 61, "Calculator (1)", 0x1F);
  EXPECT_EQ(Span(5, 41, 14), "Calculator (1)");
  EXPECT_EQ(CharAt(5, 40), 0);

  // Longer than the span: starts left of leftCol (10 + 2 - 5 = 7).
  CenterText(6, 10, 14, "0123456789", 0x1F);
  EXPECT_EQ(Span(6, 7, 10), "0123456789");
}

TEST_F(PrimitivesTest, RenderShowsCp437AsUtf8AndCodeZeroAsBlank) {
  PutText(1, 1, "\xC9\xCD\xBB\xB0\xDB", 0x17);
  EXPECT_EQ(Span(1, 1, 6), "╔═╗░█ ");
  EXPECT_EQ(AttrRowText(1, 5, 2), "17 00");
  const std::string picture = ScreenPicture();
  EXPECT_EQ(std::count(picture.begin(), picture.end(), '\n'), 24);
  // An attribute that the legend does not name shows as a question mark, here the untouched sixth
  // cell.
  EXPECT_EQ(Attrs(1, 4, 1, 3, {{0x17, 'b'}}), "bb?");
}

}  // namespace
}  // namespace korva::test
