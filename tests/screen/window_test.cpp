#include "screen/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "job/fault.h"
#include "screen/window_frame.h"
#include "support/screen_fixture.h"

namespace korva::test {
namespace {

const std::uint8_t kBase = MakeAttr(7, 1);
const std::uint8_t kFill = MakeAttr(0, 7);
const std::uint8_t kFrame = MakeAttr(15, 4);
const std::uint8_t kShade = MakeAttr(8, 0);
// Gives each attribute a letter for the Attrs pictures. The four must stay different, since two
// equal keys would merge and their areas could not be told apart.
const std::map<std::uint8_t, char> kLegend = {{kBase, '.'}, {kFill, 'i'}, {kFrame, 'F'}, {kShade, 'S'}};

class WindowTest : public ScreenTest {
 protected:
  // Dots in the base colours, the window layer initialised over them.
  static void DottedScreen() {
    FillBox(1, 1, kScreenRows, kScreenCols, '.', kBase);
    SetPrintColours(7, 1, 1);
    LocateCursor(1, 1);
    // Takes the attribute under the cursor as the base window's fill, so the cells and the cursor
    // have to be set before it.
    InitScreenLibrary();
  }
  // The pattern screen, the cursor somewhere in it, and the print colours equal to the
  // base attribute, as they are when the program opens its first window.
  static void PatternedScreen() {
    PatternScreen();
    LocateCursor(13, 17);
    InitScreenLibrary();
    // Closing the last window brings these colours back, so a snapshot taken before opening can be
    // equal to one taken after closing.
    SetTextColor(CurrentWindow().fillAttr);
  }
  // Returns 0 when the action ends without a fault. An exception of another type passes through
  // and fails the test.
  static int FaultNumberOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ProgramFault& fault) {
      return fault.number();
    }
    return 0;
  }
};

// Records every image shown, to follow the growing animation step by step.
class RecordingConsole : public ScriptedConsole {
 public:
  void Show(const ScreenImage& image) override {
    ScriptedConsole::Show(image);
    // Keeps a copy, because the next step changes the image being shown.
    shown.push_back(image);
  }
  std::vector<ScreenImage> shown;
};

TEST_F(WindowTest, OpenDrawsFrameAndInteriorAndMovesCursorAndColours) {
  DottedScreen();
  OpenWindow(3, 5, 4, 8, kFill, kFrame, 1, kShade, 0, 0);
  // The picture starts one row above and one column left of the window and ends one beyond it, so
  // a frame drawn out of place would show.
  EXPECT_EQ(Picture(2, 4, 6, 10),
            "..........\n"
            ".┌──────┐.\n"
            ".│      │.\n"
            ".│      │.\n"
            ".└──────┘.\n"
            "..........");
  EXPECT_EQ(Attrs(2, 4, 6, 10, kLegend),
            "..........\n"
            ".FFFFFFFF.\n"
            ".FiiiiiiF.\n"
            ".FiiiiiiF.\n"
            ".FFFFFFFF.\n"
            "..........");
  EXPECT_EQ(WindowLevel(), 1);
  // The cursor goes to the first cell inside the frame, one row and one column in from 3,5.
  EXPECT_EQ(Screen().cursorRow, 4);
  EXPECT_EQ(Screen().cursorCol, 6);
  EXPECT_EQ(PrintAttr(), kFill);
  EXPECT_EQ(BorderColour(), 1);
  // Two bytes for each of the 4 by 8 cells; without a shadow nothing outside the window is saved.
  EXPECT_EQ(CurrentWindow().saved.size(), 2u * 4 * 8);
}

TEST_F(WindowTest, EveryFrameStyle) {
  struct Style { const char* top; const char* side; const char* bottom; };
  // The index is the style number. A new style needs its row here, since rows left out would hold
  // null pointers. Three by three cells are enough to show the corners, the edges and both sides.
  const Style styles[kFrameStyleCount] = {
      {"   ", " ", "   "}, {"┌─┐", "│", "└─┘"}, {"╔═╗", "║", "╚═╝"}, {"╒═╕", "│", "╘═╛"},
      {"╓─╖", "║", "╙─╜"}, {"███", "█", "███"}, {"░░░", "░", "░░░"}, {"▒▒▒", "▒", "▒▒▒"},
      {"▓▓▓", "▓", "▓▓▓"}, {"┬─┬", "│", "└─┘"}, {"╦═╦", "║", "╚═╝"}, {"╤═╤", "│", "╘═╛"},
      {"╥─╥", "║", "╙─╜"}, {"├─┤", "│", "└─┘"}, {"╠═╣", "║", "╚═╝"}, {"╞═╡", "│", "╘═╛"},
      {"╟─╢", "║", "╙─╜"},
  };
  DottedScreen();
  for (int s = 0; s < kFrameStyleCount; ++s) {
    DrawBox(1, 1, 3, 3, kFill, kFrame, s, 0, 0, 0);
    EXPECT_EQ(Span(1, 1, 3), styles[s].top) << "style " << s;
    EXPECT_EQ(Span(2, 1, 1), styles[s].side) << "style " << s;
    EXPECT_EQ(Span(2, 3, 1), styles[s].side) << "style " << s;
    EXPECT_EQ(Span(3, 1, 3), styles[s].bottom) << "style " << s;
  }
}

TEST_F(WindowTest, CalculatorWindowSavesItsShadowAreaOnTheLeft) {
  PatternedScreen();
  const ScreenState before = ScreenState::Capture();
  OpenWindow(8, 35, 14, 26, kFill, kFrame, 2, kShade, 1, 0);
  // The window covers rows 8 to 21 and columns 35 to 60. The left shadow adds two columns and one
  // row, so the saved area is rows 8 to 22 and columns 33 to 60: 15 by 28 cells.
  EXPECT_EQ(CurrentWindow().saved.size(), 2u * 28 * 15);
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const ScreenCell& old = before.image.cells[static_cast<std::size_t>((r - 1) * 80 + c - 1)];
      const bool covered = r >= 8 && r <= 22 && c >= 33 && c <= 60;
      // The shadow is the window moved one row down and two columns left, seen where the window
      // does not hide it: columns 33 and 34 in rows 9 to 22, and row 22 up to column 58.
      const bool shadow = (c <= 34 && r >= 9 && r <= 22) || (r == 22 && c <= 58);
      if (!covered) {
        EXPECT_EQ(CellAt(r, c), old) << r << "," << c;
      } else if (shadow) {
        EXPECT_EQ(CellAt(r, c), (ScreenCell{old.ch, kShade})) << r << "," << c;
      } else if (c <= 34 || (c >= 59 && r == 22)) {
        EXPECT_EQ(CellAt(r, c), old) << r << "," << c;  // covered but outside window and shadow
      }
    }
  }
  CloseWindow();
  EXPECT_EQ(ScreenState::Capture(), before);
}

TEST_F(WindowTest, ShadowOnTheRightRecoloursOnly) {
  DottedScreen();
  OpenWindow(5, 10, 5, 10, kFill, kFrame, 1, kShade, 2, 0);
  EXPECT_EQ(Attrs(4, 8, 8, 16, kLegend),
            "................\n"
            "..FFFFFFFFFF....\n"
            "..FiiiiiiiiFSS..\n"
            "..FiiiiiiiiFSS..\n"
            "..FiiiiiiiiFSS..\n"
            "..FFFFFFFFFFSS..\n"
            "....SSSSSSSSSS..\n"
            "................");
  // The shadow row still holds its dots, as style 2 changes the attribute and leaves the
  // character.
  EXPECT_EQ(Span(10, 8, 16), "................");
  EXPECT_EQ(Span(6, 20, 2), "..");
}

TEST_F(WindowTest, ShadowStylesFillWithTheirCharacter) {
  // style: the character left in a shadow cell ('.' where only the colour changes)
  const char* expected[] = {"", ".", ".", "█", "█", "░", "░", "▒", "▒", "▓", "▓"};
  // Odd styles cast the shadow to the left and even ones to the right. Styles 1 and 2 recolour,
  // and each later pair fills with one character. The empty first entry of expected lets the style
  // number serve as the index.
  for (int style = 1; style <= 10; ++style) {
    DottedScreen();
    OpenWindow(5, 10, 5, 10, kFill, kFrame, 1, kShade, style, 0);
    const bool left = style % 2 == 1;
    const int stripCol = left ? 8 : 21;     // one of the two strip columns
    const int bottomCol = left ? 17 : 12;  // the ends of the bottom row
    EXPECT_EQ(Span(6, stripCol, 1), expected[style]) << style;
    EXPECT_EQ(Span(10, bottomCol, 1), expected[style]) << style;
    // One cell past the end of the bottom row, on the side away from the shadow strip, must be
    // untouched: the row is shifted by two columns, not widened.
    EXPECT_EQ(Span(10, left ? 18 : 11, 1), ".") << style;
    // The strip begins one row below the top of the window, so row 5 stays clear.
    EXPECT_EQ(Span(5, stripCol, 1), ".") << style;
    EXPECT_EQ(AttrAt(6, stripCol), kShade) << style;
    CloseWindow();
  }
}

TEST_F(WindowTest, GrowingAnimationShowsEachStepAndEndsAsTheStillWindow) {
  DottedScreen();
  OpenWindow(8, 25, 5, 30, kFill, kFrame, 2, kShade, 2, 0);
  const ScreenState still = ScreenState::Capture();
  CloseWindow();

  RecordingConsole recorder;
  const ScreenTerminal shown(recorder);
  OpenWindow(8, 25, 5, 30, kFill, kFrame, 2, kShade, 2, 1);
  EXPECT_EQ(ScreenState::Capture(), still);

  const int lefts[] = {36, 33, 30, 27, 25};
  const int rights[] = {44, 47, 50, 53, 54};
  ASSERT_EQ(recorder.shown.size(), 5u);
  for (std::size_t step = 0; step < 5; ++step) {
    const auto cell = [&](int r, int c) { return recorder.shown[step].cells[static_cast<std::size_t>((r - 1) * 80 + c - 1)].ch; };
    EXPECT_EQ(cell(8, lefts[step]), 201) << step;
    EXPECT_EQ(cell(12, rights[step]), 188) << step;
    EXPECT_EQ(cell(10, rights[step] - 1), ' ') << step;
    if (step < 4) {
      EXPECT_EQ(cell(10, lefts[step] - 1), '.') << step;
    }
  }
  EXPECT_EQ(recorder.pausedMs, 5 * kWindowStepMs);
  EXPECT_GE(kWindowStepMs, 10);
  EXPECT_LE(kWindowStepMs, 15);
}

// A window whose starting box is already the whole window (3 x 3) is still drawn once.
TEST_F(WindowTest, GrowingEndsAsTheStillWindowWhateverTheSize) {
  struct Case { int row, col, height, width; };
  for (const Case& c : {Case{5, 5, 3, 3}, Case{5, 5, 4, 4}, Case{2, 3, 3, 12}, Case{1, 1, 25, 80}}) {
    DottedScreen();
    OpenWindow(c.row, c.col, c.height, c.width, kFill, kFrame, 1, kShade, 0, 0);
    const ScreenState still = ScreenState::Capture();
    // Closing gives the dots back, so the growing window opens over the same screen as the still
    // one.
    CloseWindow();
    OpenWindow(c.row, c.col, c.height, c.width, kFill, kFrame, 1, kShade, 0, 1);
    EXPECT_EQ(ScreenState::Capture(), still) << c.height << " x " << c.width;
    CloseWindow();
  }
}

TEST_F(WindowTest, ClosingGivesBackGridCursorAndColoursExactly) {
  struct Case { int row, col, height, width, frame, shadow, explode; };
  const Case cases[] = {
      {8, 35, 14, 26, 2, 1, 0},   // the calculator
      {5, 10, 5, 10, 1, 2, 0},
      {1, 1, 25, 80, 2, 0, 0},    // the title banner
      {1, 1, 25, 80, 2, 0, 1},
      {1, 1, 3, 3, 1, 1, 1},      // left shadow off the left edge
      {23, 75, 3, 6, 1, 2, 0},    // right shadow off the bottom and right edges
      {24, 70, 5, 20, 3, 4, 1},   // the window itself hangs off the screen
      {-2, -5, 6, 10, 5, 9, 0},
      {10, 40, 1, 1, 0, 2, 1},    // too small to grow: drawn at once
      {12, 30, 2, 2, 4, 6, 1},
      {3, 20, 12, 41, 16, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " " << c.height << "x" << c.width << " shadow "
                                    << c.shadow << " explode " << c.explode);
    PatternedScreen();
    const ScreenState before = ScreenState::Capture();
    OpenWindow(c.row, c.col, c.height, c.width, kFill, kFrame, c.frame, kShade, c.shadow, c.explode);
    // Everything written stays inside the window, where the saved cells cover it (a
    // text reaching past column 80 would go on in the next row, outside the window).
    const int room = c.col + c.width - 1 > kScreenCols ? 0 : c.width - 4;
    // For the 1 by 1 window the room is 1 - 4 = -3, which would turn into a huge length if it were
    // converted to an unsigned size.
    const std::string inside(static_cast<std::size_t>(std::max(room, 0)), 'x');
    WindowCaption(2, kFrame, inside);
    WindowCaption(5, MakeAttr(31, 1), inside);
    if (c.height > 2) WindowText(1, 2, inside);
    if (c.height > 2 && c.width > 2) PrintText("p");
    // Without a visible change here, the comparison after closing would also pass for a window
    // that drew nothing.
    EXPECT_FALSE(ScreenState::Capture() == before);
    CloseWindow();
    EXPECT_EQ(ScreenState::Capture(), before);
    EXPECT_EQ(WindowLevel(), 0);
  }
}

TEST_F(WindowTest, NestedWindowsRestoreInStackOrder) {
  PatternedScreen();
  const ScreenState bare = ScreenState::Capture();
  OpenWindow(5, 5, 10, 30, kFill, kFrame, 1, kShade, 2, 0);
  WindowText(1, 1, "in A");
  PrintText("printed in A");
  const ScreenState underB = ScreenState::Capture();

  // This window overlaps the first, so the cells it saves include part of A's frame, interior and
  // text. Its fill differs from A's, so print colours that were not restored would show.
  OpenWindow(8, 20, 10, 40, MakeAttr(14, 4), kFrame, 2, kShade, 1, 1);
  WindowText(2, 2, "in B");
  EXPECT_EQ(WindowLevel(), 2);
  CloseWindow();
  EXPECT_EQ(ScreenState::Capture(), underB) << "A's cells, cursor and colours are back";
  CloseWindow();
  EXPECT_EQ(ScreenState::Capture(), bare);
}

TEST_F(WindowTest, AThirtyFirstWindowIsAFaultThatChangesNothing) {
  PatternedScreen();
  const ScreenState bare = ScreenState::Capture();
  // With 30 windows the last starts in column 59 and its shadow ends in column 72, while rows
  // repeat after 20 so that the lowest shadow is on row 25. The windows overlap, so the bare
  // screen comes back only if they are closed from the top of the stack down.
  for (int i = 0; i < kMaxWindows; ++i) OpenWindow(1 + i % 20, 1 + 2 * i, 5, 12, kFill, kFrame, 1, kShade, 2, 0);
  ASSERT_EQ(WindowLevel(), kMaxWindows);
  const ScreenState full = ScreenState::Capture();
  EXPECT_EQ(FaultNumberOf([] { OpenWindow(3, 3, 5, 5, kFill, kFrame, 1, 0, 0, 0); }), kFaultIllegalFunctionCall);
  EXPECT_EQ(WindowLevel(), kMaxWindows);
  // The limit has to be checked before cells are saved, drawn or the cursor moved, or the full
  // state would differ.
  EXPECT_EQ(ScreenState::Capture(), full);
  CloseAllWindows();
  EXPECT_EQ(WindowLevel(), 0);
  EXPECT_EQ(ScreenState::Capture(), bare);
}

TEST_F(WindowTest, AnUnknownFrameStyleIsAFaultThatChangesNothing) {
  PatternedScreen();
  const ScreenState bare = ScreenState::Capture();
  // The nearest numbers on either side of the valid range, 0 to 16.
  for (int style : {-1, 17}) {
    EXPECT_EQ(FaultNumberOf([style] { OpenWindow(3, 3, 5, 5, kFill, kFrame, style, 0, 0, 0); }),
              kFaultIllegalFunctionCall);
    EXPECT_EQ(FaultNumberOf([style] { DrawBox(3, 3, 5, 5, kFill, kFrame, style, 0, 0, 0); }),
              kFaultIllegalFunctionCall);
  }
  EXPECT_EQ(WindowLevel(), 0);
  EXPECT_EQ(ScreenState::Capture(), bare);
}

TEST_F(WindowTest, TheBareScreenUsesAbsoluteCellsAndTheAttributeUnderTheCursor) {
  DottedScreen();
  CellAt(4, 6).attr = MakeAttr(14, 4);
  LocateCursor(4, 6);
  InitScreenLibrary();
  EXPECT_EQ(CurrentWindow().fillAttr, MakeAttr(14, 4));
  // With the base window's top at 0, relative positions are the screen's own: row 3 in WindowText
  // below is row 0 + 3.
  EXPECT_EQ(CurrentWindow().topRow, 0);

  const ScreenState before = ScreenState::Capture();
  CloseWindow();  // none open: nothing happens
  EXPECT_EQ(ScreenState::Capture(), before);

  WindowText(3, 5, "abc");
  EXPECT_EQ(Span(3, 5, 3), "abc");
  EXPECT_EQ(AttrAt(3, 5), MakeAttr(14, 4));

  OpenWindow(10, 10, 5, 5, kFill, kFrame, 1, 0, 0, 0);
  CloseWindow();
  // Closing down to the bare screen returns to the base attribute, 14 on 4, and to the cursor
  // position from before the window opened.
  EXPECT_EQ(PrintForeground(), 14);
  EXPECT_EQ(PrintBackground(), 4);
  EXPECT_EQ(Screen().cursorRow, 4);
  EXPECT_EQ(Screen().cursorCol, 6);
}

TEST_F(WindowTest, CaptionsTextAndCursorRelativeToTheWindow) {
  DottedScreen();
  OpenWindow(3, 10, 6, 20, kFill, kFrame, 2, 0, 0, 0);
  const std::uint8_t caption = MakeAttr(31, 1);
  // Positions 1 to 3 are left, centre and right in the top edge and 4 to 6 the same in the bottom
  // edge. The outer ones stand two cells in from the corner; 0 and 7 draw nothing.
  WindowCaption(1, caption, "ab");
  WindowCaption(2, caption, "Title");
  WindowCaption(3, caption, "cd");
  WindowCaption(4, caption, "ef");
  WindowCaption(5, caption, " Press ");
  WindowCaption(6, caption, "gh");
  WindowCaption(7, caption, "zz");
  WindowCaption(0, caption, "zz");
  WindowCenterText(2, "mid");
  WindowText(3, 1, "left");
  EXPECT_EQ(Picture(3, 10, 6, 20),
            "╔═ab════Title═══cd═╗\n"
            "║                  ║\n"
            "║        mid       ║\n"
            "║left              ║\n"
            "║                  ║\n"
            "╚═ef═══ Press ══gh═╝");
  EXPECT_EQ(AttrAt(3, 18), caption);
  EXPECT_EQ(AttrAt(3, 17), kFrame);
  // Text inside the window takes its fill attribute, while a caption brings its own.
  EXPECT_EQ(AttrAt(5, 19), kFill);

  // Counts from the frame, whose row and column are 0: 3 + 2 = 5 and 10 + 3 = 13.
  WindowLocate(2, 3);
  EXPECT_EQ(Screen().cursorRow, 5);
  EXPECT_EQ(Screen().cursorCol, 13);

  ClearWindow();
  // Picture drops the blanks at the end of a row, so four cleared rows leave three line breaks.
  EXPECT_EQ(Picture(4, 11, 4, 18), "\n\n\n");
  EXPECT_EQ(Span(8, 17, 7), " Press ") << "the frame keeps its captions";
  CloseWindow();
}

TEST_F(WindowTest, DrawBoxDrawsButRecordsNothing) {
  DottedScreen();
  OpenWindow(2, 2, 20, 60, kFill, kFrame, 1, 0, 0, 0);
  // Opening left the cursor at 3,3 and the fill colours set. Other values here make it visible if
  // DrawBox moves the cursor or sets the colours as OpenWindow does.
  LocateCursor(5, 7);
  SetTextColor(MakeAttr(2, 3));
  const ScreenState before = ScreenState::Capture();
  DrawBox(4, 6, 5, 10, kFill, kFrame, 11, kShade, 4, 1);
  EXPECT_EQ(Span(4, 6, 3), "╤══");
  EXPECT_EQ(Span(5, 16, 2), "██");
  EXPECT_EQ(WindowLevel(), 1);
  EXPECT_EQ(CurrentWindow().topRow, 2);
  ScreenState after = ScreenState::Capture();
  // The cells are meant to differ, so the old ones are put in and the comparison covers the rest
  // of the state.
  after.image.cells = before.image.cells;
  EXPECT_EQ(after, before) << "cursor and colours untouched";
  CloseWindow();
  // The box and its shadow lie inside the outer window, so closing that window removes them too,
  // although DrawBox saved nothing itself.
  EXPECT_EQ(Picture(1, 1, 25, 80).find_first_not_of(".\n"), std::string::npos);
}

TEST_F(WindowTest, ResetToStartUp) {
  DottedScreen();
  OpenWindow(2, 2, 5, 5, kFill, kFrame, 1, 0, 0, 0);
  OpenWindow(3, 3, 5, 5, kFill, kFrame, 1, 0, 0, 0);
  ResetProgram(program);
  EXPECT_EQ(WindowLevel(), 0);
  // Nothing the windows covered is written back: the grid is the blank start-up one.
  EXPECT_TRUE(Screen().cells == ScreenImage{}.cells);
}

}  // namespace
}  // namespace korva::test
