#include "input/field_editor.h"

#include <string>
#include <vector>

#include "input/input_fixture.h"

namespace korva::test {
namespace {

const std::uint8_t kEditing = 0x71;  // blue on light grey
const std::uint8_t kForm = 0x17;     // light grey on blue

class TextFieldTest : public InputTest {
 protected:
  KeySet Standard() const { return KeyUp | KeyDown | KeyEnter | KeyEsc; }
  // Plays the events into a field at (5, 20) and returns the key that ended it.
  Key Edit(const std::vector<TerminalInput>& events, std::string& text, int width = 10, int digitsOnly = 0,
               const std::string& mask = "#", const KeySet* exitKeys = nullptr) {
    for (const TerminalInput& e : events) console.Push(e);
    return EditTextField(program, exitKeys ? *exitKeys : Standard(), width, 20, 5, mask, text, digitsOnly);
  }
  static TerminalInput K(char c) { return TerminalInput::Char(static_cast<std::uint8_t>(c)); }
  static TerminalInput X(std::uint8_t scan) { return TerminalInput::Extended(scan); }
  static std::vector<TerminalInput> KeysOf(const std::string& s) {
    std::vector<TerminalInput> v;
    for (char c : s) v.push_back(K(c));
    return v;
  }
};

TEST_F(TextFieldTest, AFullFieldBeepsOnceAndEnterRedrawsInTheFormColours) {
  std::string text;
  console.Type("ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25
  console.Type("Z");
  console.Press(13);
  console.Push(TerminalInput::Char('!'));  // never read: Enter ends the edit first
  const Key key = EditTextField(program, Standard(), 25, 20, 5, "#", text, 0);
  EXPECT_EQ(key, KeyEnter);
  EXPECT_EQ(text, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(RowText(5, 20, 25), "ABCDEFGHIJKLMNOPQRSTUVWXY");
  for (int col = 20; col < 45; ++col) EXPECT_EQ(AttrAt(5, col), kForm) << col;
  EXPECT_EQ(PrintAttr(), kForm);
  EXPECT_EQ(console.Pending(), 1u);
}

TEST_F(TextFieldTest, EntryDrawsTheFieldInTheEditingColoursWithTheCursorAfterTheText) {
  std::string text = "abc";
  console.Type("\x1b");
  LocateCursor(1, 1);
  ShowCursor(false);
  Edit({}, text, 25);
  const ScreenImage& shown = console.lastShown;  // the screen while the key was awaited
  EXPECT_EQ(shown.cursorRow, 5);
  EXPECT_EQ(shown.cursorCol, 23);
  EXPECT_TRUE(shown.cursorVisible);
  for (int col = 20; col < 45; ++col) EXPECT_EQ(ShownCell(5, col).attr, kEditing) << col;
  EXPECT_EQ(ShownCell(5, 20).ch, 'a');
  EXPECT_EQ(ShownCell(5, 24).ch, ' ');
  EXPECT_EQ(AttrAt(5, 45), 0);  // nothing past the field
}

TEST_F(TextFieldTest, KeysTextAndExitKey) {
  const KeySet noEnter = KeyUp | KeyDown | KeyEsc;
  const KeySet readings = Standard() | KeyRight | KeyLeft;
  struct Case {
    const char* what;
    std::string initial;
    int digitsOnly;
    std::vector<TerminalInput> events;
    std::string text;
    Key key;
    const KeySet* exitKeys;
  };
  const std::vector<Case> cases = {
      {"digits only", "", 1, KeysOf("a1.-2\t9\r"), "129", KeyEnter, nullptr},
      {"any character but the control codes", "", 0, KeysOf("a.-\t \r"), "a.- ", KeyEnter, nullptr},
      // Ctrl+L, Ctrl+G, Ctrl+A, Ctrl+[ as a key, Del (127): a form feed or a bell would
      // reach the report as a printer command. Code page 437's letters above 127 are kept.
      {"control codes refused", "", 0, KeysOf("a\x0c\x07\x01\x7f\x82" "b\r"), "a\x82" "b", KeyEnter, nullptr},
      {"backspace then type", "", 0, KeysOf("abc\bd\r"), "abd", KeyEnter, nullptr},
      {"backspace in an empty field", "", 0, KeysOf("\b\bx\r"), "x", KeyEnter, nullptr},
      {"digits-only backspace", "12", 1, KeysOf("\b3\r"), "13", KeyEnter, nullptr},
      {"up leaves the text", "ABC", 0, {X(kScanUp)}, "ABC", KeyUp, nullptr},
      {"down", "", 0, {X(kScanDown)}, "", KeyDown, nullptr},
      {"typed H is a letter", "", 0, KeysOf("HP\r"), "HP", KeyEnter, nullptr},
      {"esc keeps the text", "", 0, KeysOf("ab\x1b"), "ab", KeyEsc, nullptr},
      {"extended keys not listed are dropped",
       "",
       0,
       {K('a'), X(kScanF6), X(kScanHome), X(kScanLeft), X(kScanRight), X(kScanEnd), X(kScanIns), X(kScanDel),
        K('b'), K('\r')},
       "ab",
       KeyEnter,
       nullptr},
      {"right on a reading screen", "7", 0, {X(kScanRight)}, "7", KeyRight, &readings},
      {"left on a reading screen", "7", 1, {X(kScanLeft)}, "7", KeyLeft, &readings},
      {"enter not listed: dropped as a control code", "", 0, KeysOf("a\rb\x1b"), "ab", KeyEsc, &noEnter},
      {"enter not listed: dropped by digits", "", 1, KeysOf("1\r2\x1b"), "12", KeyEsc, &noEnter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = c.initial;
    EXPECT_EQ(Edit(c.events, text, 10, c.digitsOnly, "#", c.exitKeys), c.key);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(console.beeps, 0);
    EXPECT_EQ(console.Pending(), 0u);
  }
}

TEST_F(TextFieldTest, BackspaceBlanksTheLastCellAndTheNextCharacterGoesThere) {
  std::string text;
  console.Type("abc\b");
  console.Push(TerminalInput::Extended(kScanDown));
  Edit({}, text);
  EXPECT_EQ(console.lastShown.cursorCol, 22);  // waiting for Down, after the Backspace
  EXPECT_EQ(ShownCell(5, 22).ch, ' ');
  console.Type("x\r");
  Edit({}, text);
  EXPECT_EQ(RowText(5, 20, 4), "abx ");
}

TEST_F(TextFieldTest, ATextLongerThanTheFieldIsCutAndShortenedFromItsRealEnd) {
  std::string text = "abcdefg";
  CellAt(5, 25) = ScreenCell{'|', 0x4E};
  Edit(KeysOf("z\b\b\b\r"), text, 5);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(text, "abcd");
  EXPECT_EQ(RowText(5, 20, 5), "abcd ");
  EXPECT_EQ(CellAt(5, 25), (ScreenCell{'|', 0x4E}));  // the cell after the field is never written
}

TEST_F(TextFieldTest, AMaskWithLiterals) {
  std::string text = "12";
  console.Push(TerminalInput::Extended(kScanUp));
  Edit({}, text, 8, 0, "##/##/##");
  EXPECT_EQ(console.lastShown.cursorCol, 23);  // the fourth cell
  EXPECT_EQ(RowText(5, 20, 8), "12/  /  ");

  Edit(KeysOf("345\r"), text, 8, 0, "##/##/##");
  EXPECT_EQ(text, "12345");
  EXPECT_EQ(RowText(5, 20, 8), "12/34/5 ");

  // Backspace steps back over the literal.
  Edit({K('\b'), K('\b'), X(kScanDown)}, text, 8, 0, "##/##/##");
  EXPECT_EQ(text, "123");
  EXPECT_EQ(console.lastShown.cursorCol, 24);
  EXPECT_EQ(RowText(5, 20, 8), "12/3 /  ");

  // Capacity is the six "#" cells.
  Edit(KeysOf("4567\r"), text, 8, 0, "##/##/##");
  EXPECT_EQ(text, "123456");
  EXPECT_EQ(console.beeps, 1);

  // An empty text leaves every cell blank after the edit, literals included, and shows
  // them while editing.
  text.clear();
  console.Press(13);
  Edit({}, text, 8, 0, "##/##/##");
  EXPECT_EQ(ShownCell(5, 22).ch, '/');
  EXPECT_EQ(RowText(5, 20, 8), "        ");
}

TEST_F(TextFieldTest, AFunctionKeyHandlerBetweenTwoKeysLeavesTheEditingStateAlone) {
  static bool ran = false;
  ran = false;
  SetFunctionKeyHandler(2, [](Program&) {
    ran = true;
    SetPrintColours(14, 4, 4);
    PrintAt(1, 1, "clear");
    return Changed::nothing;
  });
  SetFunctionKeyTrapping(2, true);
  std::string text;
  Edit({K('a'), X(kScanF2), K('b'), K('\r')}, text);
  EXPECT_TRUE(ran);
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(RowText(5, 20, 3), "ab ");
  EXPECT_EQ(AttrAt(5, 21), kForm);
}

// A handler that empties the stored text mid-edit (the clear key) must not leave the
// editor's count out of step: the edit goes on from the emptied text.
TEST_F(TextFieldTest, AHandlerThatEmptiesTheStoredTextMidEditCorruptsNothing) {
  static std::string* stored = nullptr;
  std::string text;
  stored = &text;
  SetFunctionKeyHandler(2, [](Program&) {
    stored->clear();
    return Changed::job;
  });
  SetFunctionKeyTrapping(2, true);
  Edit({K('1'), K('2'), K('3'), X(kScanF2), K('\b'), K('4'), K('\r')}, text);
  EXPECT_EQ(text, "4");
  EXPECT_EQ(RowText(5, 20, 4), "4   ");
  text = "ab";
  Edit({K('c'), X(kScanF2), K('\r')}, text);
  EXPECT_EQ(text, "");
}

TEST(FieldColoursTest, EditingAndForm) {
  SetEditingColours();
  EXPECT_EQ(PrintAttr(), 0x71);
  EXPECT_EQ(BorderColour(), 1);
  SetPrintColours(14, 4, 4);
  SetFormColours();
  EXPECT_EQ(PrintAttr(), 0x17);
  EXPECT_EQ(BorderColour(), 1);
}

}  // namespace
}  // namespace korva::test
