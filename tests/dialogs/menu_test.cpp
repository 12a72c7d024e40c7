#include "dialogs/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_fixture.h"

namespace korva::test {
namespace {

const std::uint8_t kFill = MakeAttr(7, 1);
// The fill colours swapped, so Look can tell the bar from ordinary rows by attribute alone.
const std::uint8_t kBar = MakeAttr(1, 7);
constexpr int kTop = 5;
constexpr int kLeft = 10;
constexpr int kWidth = 20;

TerminalInput Key(std::uint8_t scan) { return TerminalInput::Extended(scan); }
const TerminalInput kDown = Key(kScanDown), kUp = Key(kScanUp), kPgDn = Key(kScanPgDn), kPgUp = Key(kScanPgUp),
                 kHome = Key(kScanHome), kEnd = Key(kScanEnd);

// What the user sees while the menu waits for a key: the list and the bar's row.
struct View {
  std::string page;  // interior rows, item column onwards, '|' between rows
  int bar = 0;       // window row offset of the bar, 0 when none is painted
  // The vectors of views are compared element by element with this, and the operator below prints
  // them when they differ.
  friend bool operator==(const View&, const View&) = default;
  friend std::ostream& operator<<(std::ostream& os, const View& v) { return os << v.page << " bar " << v.bar; }
};

class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScreen();
  }

  // Numbers start at 1, as the menu's results do, so a result of 6 means "Item 6".
  static std::vector<std::string> Numbered(int count) {
    std::vector<std::string> items;
    for (int i = 1; i <= count; ++i) items.push_back("Item " + std::to_string(i));
    return items;
  }

  static void OpenList(int interiorRows) {
    // Two rows are added for the frame: five interior rows need a window of height 7.
    OpenWindow(kTop, kLeft, interiorRows + 2, kWidth, kFill, MakeAttr(15, 1), 1, 0, 0, 0);
  }

  static View Look() {
    const WindowEntry& w = CurrentWindow();
    View v;
    for (int r = 1; r <= w.height - 2; ++r) {
      // Skips the frame and one blank on each side; a window 20 wide at column 10 gives 16 cells
      // from column 12.
      std::string line = Span(w.topRow + r, w.leftCol + 2, w.width - 4);
      line.erase(line.find_last_not_of(' ') + 1);
      // Blank rows still add their separator, so three items in a five-row window read "Item
      // 8|Item 9|Item 10||".
      v.page += (r > 1 ? "|" : "") + line;
      bool painted = true;
      // The bar counts only when it covers the full interior width, columns 11 to 28 in the list
      // window, blanks included.
      for (int c = w.leftCol + 1; c <= w.leftCol + w.width - 2; ++c) painted = painted && AttrAt(w.topRow + r, c) == kBar;
      if (painted) v.bar = r;
    }
    return v;
  }

  // Runs the menu with the keys given one at a time, looking at the screen before each
  // and after the last; ends with the last key given, or with Esc.
  std::vector<View> Views(const std::vector<std::string>& items, int start, const std::vector<TerminalInput>& keys,
                          int& result, TerminalInput last = TerminalInput::Char(27)) {
    std::vector<View> views;
    std::size_t next = 0;
    console.onExhausted = [&] {
      views.push_back(Look());
      console.Push(next < keys.size() ? keys[next++] : last);
    };
    result = ChooseFromList(items, start, kBar);
    return views;
  }
};

TEST_F(MenuTest, TwoItemsInTheCriteriaWindow) {
  const std::vector<std::string> items = {"  Desired Readings Known", "  Grownth & Sag Known"};
  const std::string page = "  Desired Readings Known|  Grownth & Sag Known";
  OpenWindow(kTop, kLeft, 4, 30, kFill, MakeAttr(15, 1), 1, 0, 0, 0);
  int result = -1;
  EXPECT_EQ(Views(items, 1, {kDown, kDown}, result, TerminalInput::Char(13)),
            (std::vector<View>{{page, 1}, {page, 2}, {page, 2}}))
      << "the bar does not wrap round";
  EXPECT_EQ(result, 2);
  EXPECT_EQ(Picture(kTop, kLeft, 4, 30),
            "┌────────────────────────────┐\n"
            "│   Desired Readings Known   │\n"
            "│   Grownth & Sag Known      │\n"
            "└────────────────────────────┘");
  EXPECT_EQ(Attrs(kTop + 1, kLeft + 1, 2, 28, {{kFill, '.'}}), std::string(28, '.') + "\n" + std::string(28, '.'))
      << "the bar is gone, the list stays";

  EXPECT_EQ(Views(items, 1, {kDown}, result), (std::vector<View>{{page, 1}, {page, 2}}));
  EXPECT_EQ(result, 0) << "Esc";
}

TEST_F(MenuTest, KeySequencesOverALongList) {
  struct Case {
    const char* name;
    int count, start;
    std::vector<TerminalInput> keys;
    std::vector<View> views;  // before the first key and after each
    int enterResult;
  };
  const std::string p1 = "Item 1|Item 2|Item 3|Item 4|Item 5";
  const std::string p2 = "Item 2|Item 3|Item 4|Item 5|Item 6";
  const std::string p6 = "Item 6|Item 7|Item 8|Item 9|Item 10";
  const Case cases[] = {
      {"Down at the bottom row scrolls", 10, 1, {kDown, kDown, kDown, kDown, kDown},
       {{p1, 1}, {p1, 2}, {p1, 3}, {p1, 4}, {p1, 5}, {p2, 5}}, 6},
      {"Up at the top row scrolls back", 10, 2, {kUp, kUp},
       {{p2, 1}, {p1, 1}, {p1, 1}}, 1},
      {"PgDn to the bottom, then a page, then nothing", 10, 1, {kPgDn, kPgDn, kPgDn},
       {{p1, 1}, {p1, 5}, {p6, 5}, {p6, 5}}, 10},
      {"End and Home", 10, 3, {kEnd, kHome},
       {{"Item 3|Item 4|Item 5|Item 6|Item 7", 1}, {p6, 5}, {p1, 1}}, 1},
      {"PgDn onto a short page", 13, 6, {kDown, kDown, kDown, kDown, kPgDn},
       {{p6, 1}, {p6, 2}, {p6, 3}, {p6, 4}, {p6, 5}, {"Item 11|Item 12|Item 13||", 3}}, 13},
      {"Start inside the list", 10, 4, {},
       {{"Item 4|Item 5|Item 6|Item 7|Item 8", 1}}, 4},
      {"PgUp to the top of the page, then a page back", 10, 8, {kDown, kDown, kPgUp, kPgUp},
       {{"Item 8|Item 9|Item 10||", 1}, {"Item 8|Item 9|Item 10||", 2}, {"Item 8|Item 9|Item 10||", 3},
        {"Item 8|Item 9|Item 10||", 1}, {"Item 3|Item 4|Item 5|Item 6|Item 7", 1}}, 3},
      {"PgDn on a short page goes to the last item", 10, 8, {kPgDn},
       {{"Item 8|Item 9|Item 10||", 1}, {"Item 8|Item 9|Item 10||", 3}}, 10},
      {"Start outside the list is the first item", 10, 11, {},
       {{p1, 1}}, 1},
      {"All items fit: the bar starts on start and End stays on the page", 3, 2, {kEnd, kDown, kHome, kUp},
       {{"Item 1|Item 2|Item 3||", 2}, {"Item 1|Item 2|Item 3||", 3}, {"Item 1|Item 2|Item 3||", 3},
        {"Item 1|Item 2|Item 3||", 1}, {"Item 1|Item 2|Item 3||", 1}}, 1},
      {"Other keys do nothing", 10, 1, {TerminalInput::Char('I'), Key(kScanRight), Key(kScanF6)},
       {{p1, 1}, {p1, 1}, {p1, 1}, {p1, 1}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenList(5);
    int result = -1;
    EXPECT_EQ(Views(Numbered(c.count), c.start, c.keys, result, TerminalInput::Char(13)), c.views);
    EXPECT_EQ(result, c.enterResult);
    CloseWindow();
  }
}

TEST_F(MenuTest, TheMouseStandsInForEnterEscAndTheArrows) {
  console.mousePresent = true;
  InitScreenLibrary();
  OpenList(5);
  console.pointer = {10, 40};
  console.Push(TerminalInput::Mouse(0, 12, 40));  // two rows down: Down
  console.Push(TerminalInput::Mouse(0, 12, 40));  // stands still at the new place
  console.Push(TerminalInput::Mouse(0, 10, 40));  // two rows up: Up
  console.Push(TerminalInput::Mouse(0, 12, 40));
  console.Push(TerminalInput::Mouse(1, 12, 40));  // left button: Enter
  EXPECT_EQ(ChooseFromList(Numbered(10), 1, kBar), 2);

  console.Push(TerminalInput::Mouse(2, 12, 40));  // right button: Esc
  EXPECT_EQ(ChooseFromList(Numbered(10), 1, kBar), 0);
}

// At namespace scope because the handler is a lambda without captures and can reach no local
// variable.
bool f1Ran = false;

TEST_F(MenuTest, TrappedKeysWaitUntilTheMenuReturns) {
  f1Ran = false;
  SetFunctionKeyHandler(1, [](Program&) {
    f1Ran = true;
    return Changed::nothing;
  });
  SetFunctionKeyTrapping(1, true);
  OpenList(5);
  console.PressExtended(kScanF1);
  console.PressExtended(kScanDown);
  console.onExhausted = [&] {
    EXPECT_FALSE(f1Ran);
    console.Press(13);
  };
  EXPECT_EQ(ChooseFromList(Numbered(10), 1, kBar), 2);
  EXPECT_FALSE(f1Ran);
  RunPendingHandlers();
  EXPECT_TRUE(f1Ran);
}

TEST_F(MenuTest, AnEmptyListIsLeftAtOnce) {
  OpenList(5);
  // No key is queued, so 0, the same result as Esc, has to come without waiting for one.
  EXPECT_EQ(ChooseFromList({}, 1, kBar), 0);
  EXPECT_EQ(console.Pending(), 0u);
}

}  // namespace
}  // namespace korva::test
