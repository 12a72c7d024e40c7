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
  std::string Standard() const { return KeyUp + KeyDown + KeyEnter + KeyEsc; }
  // Plays the events into a field at (5, 20) and returns the key that ended it.
  KeyCode Edit(const std::vector<InputEvent>& events, std::string& text, int width = 10, int digitsOnly = 0,
               const std::string& mask = "#", const std::string* exitKeys = nullptr) {
    for (const InputEvent& e : events) console.Push(e);
    return EditTextField(program, exitKeys ? *exitKeys : Standard(), width, 20, 5, mask, text, digitsOnly);
  }
  static InputEvent K(char c) { return InputEvent::Key(static_cast<std::uint8_t>(c)); }
  static InputEvent X(std::uint8_t scan) { return InputEvent::Extended(scan); }
  static std::vector<InputEvent> Typed(const std::string& s) {
    std::vector<InputEvent> v;
    for (char c : s) v.push_back(K(c));
    return v;
  }
};

TEST_F(TextFieldTest, AFullFieldBeepsOnceAndEnterRedrawsInTheFormColours) {
  std::string text;
  console.Type("ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25
  console.Type("Z");
  console.Press(13);
  console.Push(InputEvent::Key('!'));  // never read: Enter ends the edit first
  const KeyCode key = EditTextField(program, Standard(), 25, 20, 5, "#", text, 0);
  EXPECT_EQ(key, "\r");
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
  const std::string noEnter = KeyUp + KeyDown + KeyEsc;
  const std::string readings = Standard() + KeyRight + KeyLeft;
  struct Case {
    const char* what;
    std::string initial;
    int digitsOnly;
    std::vector<InputEvent> events;
    std::string text;
    KeyCode key;
    const std::string* exitKeys;
  };
  const std::vector<Case> cases = {
      {"digits only", "", 1, Typed("a1.-2\t9\r"), "129", "\r", nullptr},
      {"any character but the control codes", "", 0, Typed("a.-\t \r"), "a.- ", "\r", nullptr},
      // Ctrl+L, Ctrl+G, Ctrl+A, Ctrl+[ as a key, Del (127): a form feed or a bell would
      // reach the report as a printer command. Code page 437's letters above 127 are kept.
      {"control codes refused", "", 0, Typed("a\x0c\x07\x01\x7f\x82" "b\r"), "a\x82" "b", "\r", nullptr},
      {"backspace then type", "", 0, Typed("abc\bd\r"), "abd", "\r", nullptr},
      {"backspace in an empty field", "", 0, Typed("\b\bx\r"), "x", "\r", nullptr},
      {"digits-only backspace", "12", 1, Typed("\b3\r"), "13", "\r", nullptr},
      {"up leaves the text", "ABC", 0, {X(kScanUp)}, "ABC", "H", nullptr},
      {"down", "", 0, {X(kScanDown)}, "", "P", nullptr},
      {"typed H is a letter", "", 0, Typed("HP\r"), "HP", "\r", nullptr},
      {"esc keeps the text", "", 0, Typed("ab\x1b"), "ab", "\x1b", nullptr},
      {"extended keys not listed are dropped",
       "",
       0,
       {K('a'), X(kScanF6), X(kScanHome), X(kScanLeft), X(kScanRight), X(kScanEnd), X(kScanIns), X(kScanDel),
        K('b'), K('\r')},
       "ab",
       "\r",
       nullptr},
      {"right on a reading screen", "7", 0, {X(kScanRight)}, "7", "M", &readings},
      {"left on a reading screen", "7", 1, {X(kScanLeft)}, "7", "K", &readings},
      {"enter not listed: dropped as a control code", "", 0, Typed("a\rb\x1b"), "ab", "\x1b", &noEnter},
      {"enter not listed: dropped by digits", "", 1, Typed("1\r2\x1b"), "12", "\x1b", &noEnter},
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
  console.Push(InputEvent::Extended(kScanDown));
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
  Edit(Typed("z\b\b\b\r"), text, 5);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(text, "abcd");
  EXPECT_EQ(RowText(5, 20, 5), "abcd ");
  EXPECT_EQ(CellAt(5, 25), (ScreenCell{'|', 0x4E}));  // the cell after the field is never written
}

TEST_F(TextFieldTest, AMaskWithLiterals) {
  std::string text = "12";
  console.Push(InputEvent::Extended(kScanUp));
  Edit({}, text, 8, 0, "##/##/##");
  EXPECT_EQ(console.lastShown.cursorCol, 23);  // the fourth cell
  EXPECT_EQ(RowText(5, 20, 8), "12/  /  ");

  Edit(Typed("345\r"), text, 8, 0, "##/##/##");
  EXPECT_EQ(text, "12345");
  EXPECT_EQ(RowText(5, 20, 8), "12/34/5 ");

  // Backspace steps back over the literal.
  Edit({K('\b'), K('\b'), X(kScanDown)}, text, 8, 0, "##/##/##");
  EXPECT_EQ(text, "123");
  EXPECT_EQ(console.lastShown.cursorCol, 24);
  EXPECT_EQ(RowText(5, 20, 8), "12/3 /  ");

  // Capacity is the six "#" cells.
  Edit(Typed("4567\r"), text, 8, 0, "##/##/##");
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
  SetFunctionKeyHandler(2, [](Program&) { stored->clear(); });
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
