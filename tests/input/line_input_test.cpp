#include "input/line_input.h"

#include <string>

#include "input/input_fixture.h"

namespace korva::test {
namespace {

class LineInputTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    StartScreen();
  }
};

TEST(LineInputAnswerTest, AnswerRules) {
  struct Case {
    std::string line, answer;
  };
  const Case cases[] = {
      {"y", "y"},
      {"Y", "Y"},
      {"   y", "y"},            // leading blanks skipped
      {"\t \ty", "y"},          // and tabs
      {"y,and more", "y"},      // up to the first comma
      {"y ", "y "},             // trailing blanks kept
      {"yes", "yes"},
      {"", ""},
      {"   ", ""},
      {",y", ""},
      {"\"y, or n\" tail", "y, or n"},  // a quoted answer runs to the closing quote
      {"  \"y", "y"},                   // an open quote runs to the end
      {"\"\"", ""},
      {"n \"y\"", "n \"y\""},  // a quote later on is an ordinary character
  };
  for (const Case& c : cases) EXPECT_EQ(LineInputAnswer(c.line), c.answer) << '[' << c.line << ']';
}

TEST_F(LineInputTest, PromptEchoAndEnter) {
  SetPrintColours(4, 7, 1);
  LocateCursor(10, 47);
  console.Type("n,o\r");
  EXPECT_EQ(LineInput(), "n");
  EXPECT_EQ(Span(10, 47, 6), "? n,o ");
  EXPECT_EQ(AttrAt(10, 47), MakeAttr(4, 7));
  EXPECT_EQ(AttrAt(10, 50), MakeAttr(4, 7));
  EXPECT_EQ(Screen().cursorRow, 11);
  EXPECT_EQ(Screen().cursorCol, 1);
}

TEST_F(LineInputTest, EditingKeys) {
  struct Case {
    std::vector<TerminalInput> events;
    std::string answer;
  };
  auto typed = [](const std::string& s) {
    std::vector<TerminalInput> v;
    for (char c : s) v.push_back(TerminalInput::Char(static_cast<std::uint8_t>(c)));
    return v;
  };
  auto join = [](std::vector<TerminalInput> a, const std::vector<TerminalInput>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {typed("ab\bc\r"), "ac"},
      {join(typed("ab"), join({TerminalInput::Extended(kScanLeft)}, typed("d\r"))), "ad"},
      {typed("\b\by\r"), "y"},         // Backspace on an empty line
      {typed("xyz\x1by\r"), "y"},      // Esc removes everything typed
      {join(typed("y"), join({TerminalInput::Extended(kScanF6), TerminalInput::Extended(kScanRight)}, typed("\r"))),
       "y"},                           // other extended keys are ignored
      {typed("\r"), ""},
  };
  for (const Case& c : cases) {
    for (const TerminalInput& e : c.events) console.Push(e);
    LocateCursor(5, 1);
    EXPECT_EQ(LineInput(), c.answer);
    EXPECT_EQ(console.Pending(), 0u);
  }
}

TEST_F(LineInputTest, TakesAtMost255Characters) {
  LocateCursor(3, 1);
  console.Type(std::string(300, 'a') + "b\r");
  EXPECT_EQ(LineInput(), std::string(255, 'a'));
}

TEST_F(LineInputTest, TheEchoScrollsInsideTheWindowAndClosingRestoresTheScreen) {
  PatternScreen();
  const ScreenState before = ScreenState::Capture();
  OpenWindow(8, 25, 5, 30, MakeAttr(4, 7), MakeAttr(14, 4), 1, 1, 1, 0);
  WindowCenterText(2, "EXIT NOW (Y/N)");
  WindowLocate(2, 22);
  ASSERT_EQ(Screen().cursorCol, 47);
  const ScreenCell frame = CellAt(10, 54);
  const ScreenCell outside = CellAt(10, 55);
  console.Type("a long reply that goes on");
  console.Push(TerminalInput::Char('\r'));
  EXPECT_EQ(LineInput(), "a long reply that goes on");
  // Columns 49 to 53 hold the echo: the last four characters and the cursor's cell.
  EXPECT_EQ(ImageRow(console.lastShown, 10, 47, 7), "? s on ");
  EXPECT_EQ(console.lastShown.cursorCol, 53);
  EXPECT_EQ(CellAt(10, 54), frame);
  EXPECT_EQ(CellAt(10, 55), outside);
  CloseWindow();
  ScreenState after = ScreenState::Capture();
  after.image.cursorRow = before.image.cursorRow;  // Enter moved the cursor on
  after.image.cursorCol = before.image.cursorCol;
  EXPECT_TRUE(after == before);
}

}  // namespace
}  // namespace korva::test
