#include "calc/calculator.h"

#include <gtest/gtest.h>

#include "support/function_key_handler_fixture.h"

namespace korva::test {
namespace {

class CalculatorTest : public HandlerTest {
 protected:
  // The calculator of F5, as the screen showed it at a wait.
  static std::string Face(const WaitShot& shot) {
    std::string picture;
    for (int row = 8; row <= 21; ++row) picture += (row > 8 ? "\n" : "") + shot.Span(row, 35, 26);
    return picture;
  }
  static std::string DisplayLine(const WaitShot& shot) { return shot.Span(10, 38, 19); }
  // F5 pressed at a key wait over the given screen state, then the script, then "x" for
  // that wait.
  void RunFromAWait(const std::vector<std::string>& stages) {
    ArmHandlers();
    std::vector<std::string> all = stages;
    all.front() = "{F5}" + all.front();
    all.back() += "x";
    Play(all);
    WaitKey();
  }
};

TEST_F(CalculatorTest, DrawsItsWindowLegendAndDisplayAtTheF5Place) {
  Play({"12.5", "{Esc}"});
  CalculatorHandler(program);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(Face(shots[0]),
            "╔═════[ Calculator ]═════╗\n"
            "║ ┌────────────────────┐ ║\n"
            "║ │            12.5000 │ ║\n"
            "║ └────────────────────┘ ║\n"
            "║                        ║\n"
            "║   7 8 9   +  Add       ║\n"
            "║   4 5 6   -  Subtract  ║\n"
            "║   1 2 3   *  Multiply  ║\n"
            "║   0       /  Divide    ║\n"
            "║   = -Calc   F1-ClrAll  ║\n"
            "║   F2-ClrEnt F3-ClrMem  ║\n"
            "║   S -Store  R -Recall  ║\n"
            "║                        ║\n"
            "╚═════[ Esc - Exit ]═════╝");
  // Black on light grey throughout, the shadow dark grey on black on the left.
  Screen() = shots[0].state.image;
  EXPECT_EQ(Attrs(7, 32, 17, 30, {{MakeAttr(0, 7), 'c'}, {MakeAttr(7, 1), '.'}, {MakeAttr(8, 0), 's'}}),
            "..............................\n"
            "...cccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".sscccccccccccccccccccccccccc.\n"
            ".ssssssssssssssssssssssssss...\n"
            "..............................");
  EXPECT_EQ(shots[0].state.image.cursorRow, 9);
  EXPECT_EQ(shots[0].state.image.cursorCol, 47);
}

TEST_F(CalculatorTest, ShowsTheMemoryMarkAndThePendingOperator) {
  Play({"5S", "+3", "{F3}", "{Esc}"});
  CalculatorHandler(program);
  ASSERT_EQ(shots.size(), 3u);
  // Column 39 the mark, 41 the operator, 42 to 56 the field.
  EXPECT_EQ(DisplayLine(shots[0]), std::string(" M  ") + "         5.0000");
  EXPECT_EQ(DisplayLine(shots[1]), std::string(" M +") + "         3.0000");
  EXPECT_EQ(DisplayLine(shots[2]), std::string("   +") + "         3.0000");
}

TEST_F(CalculatorTest, EscRestoresTheScreenCursorColoursAndLockState) {
  PatternScreen();
  LocateCursor(3, 70);
  SetPrintColours(14, 2, 5);
  console.lockState = 0x4F;  // Caps Lock and the four shift bits
  const ScreenState before = ScreenState::Capture();
  RunFromAWait({"9", "{Esc}"});
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].lockState, 0x60);  // Num Lock while open
  EXPECT_EQ(console.lockState, 0x40);   // the locks as they were, the shift bits cleared
  EXPECT_TRUE(ScreenState::Capture() == before);
  EXPECT_EQ(WindowLevel(), 0);
}

TEST_F(CalculatorTest, LeftByAFaultItStillGivesBackTheWindowAndTheLocks) {
  console.lockState = 0x10;
  EXPECT_THROW(CalculatorHandler(program), ScriptedConsole::ScriptExhausted);
  EXPECT_EQ(console.lockState, 0x10);
  EXPECT_EQ(WindowLevel(), 0);
}

TEST_F(CalculatorTest, LeftClickIsEnterRightClickIsEscAndMovesDoNothing) {
  console.mousePresent = true;
  InitScreenLibrary();
  PlayEvents(Keys("2+3"));
  // A move (an arrow to the calculator, which ignores it), a left click and its release.
  PlayEvents({TerminalInput::Mouse(0, 12, 40), TerminalInput::Mouse(0, 18, 40), TerminalInput::Mouse(1, 18, 40),
              TerminalInput::Mouse(0, 18, 40)});
  console.onExhausted = [this] {
    shots.push_back(WaitShot{ScreenState::Capture(), console.lockState, WindowLevel()});
    if (shots.size() == 1) console.Push(TerminalInput::Mouse(2, 18, 40));
  };
  CalculatorHandler(program);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(DisplayLine(shots[0]), std::string("    ") + "         5.0000");
  EXPECT_EQ(WindowLevel(), 0);
}

}  // namespace
}  // namespace korva::test
