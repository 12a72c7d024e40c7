// Function keys pressed while another handler's window is open.
#include <gtest/gtest.h>

#include <string>

#include "job/fault.h"
#include "support/function_key_handler_fixture.h"

namespace korva::test {
namespace {

// Each text given to Play is one step, and a shot shows the screen once that step's keys are
// handled: shots[3] follows the fourth text. The last text ends the outer wait and leaves no shot,
// so seven texts give six shots.
class HandlerNestingTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    ArmHandlers();
    PatternScreen();
    LocateCursor(18, 9);
  }
  // The windows are recognised by text at a fixed row, column and length; moving one or changing
  // its caption means changing these too.
  static bool CalculatorOpen(const WaitShot& shot) { return shot.Span(8, 41, 14) == "[ Calculator ]"; }
  static bool AboutOpen(const WaitShot& shot) { return shot.Span(5, 31, 18) == " VOSK ENGINEERING "; }
  static bool HelpOpen(const WaitShot& shot) { return shot.Span(24, 28, 27) == " Press Any Key to Continue "; }
  static std::string CalculatorDisplay(const WaitShot& shot) { return shot.Span(10, 42, 15); }
};

TEST_F(HandlerNestingTest, CalculatorOverTheToleranceWindowGivesItBackAsItWas) {
  const ScreenState before = ScreenState::Capture();
  Play({"{F3}", "7", "{F5}", "2*3=", "{Esc}", "{Enter}{Esc}", "x"});
  WaitKey();
  ASSERT_EQ(shots.size(), 6u);
  EXPECT_EQ(shots[1].windowLevel, 2);  // field 1 of the tolerance window, 7 typed
  EXPECT_TRUE(CalculatorOpen(shots[3]));
  EXPECT_EQ(shots[3].windowLevel, 3);
  EXPECT_EQ(CalculatorDisplay(shots[3]), "         6.0000");
  EXPECT_TRUE(shots[4].state == shots[1].state);  // back in field 1 exactly as it was
  EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), 7);
  EXPECT_EQ(shots[5].windowLevel, 0);
  EXPECT_TRUE(SameRows(shots[5].state.image, before.image, 1, 24));  // row 25: the soft-key line
}

TEST_F(HandlerNestingTest, F1InTheCalculatorClearsItAndOpensNoHelpThenOrAfter) {
  program.state.help = HelpContext::kProjectInformation;
  Play({"{F5}", "5+3", "{F1}", "{Esc}", "x"});
  WaitKey();
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(CalculatorDisplay(shots[1]), "         3.0000");
  EXPECT_EQ(shots[1].Span(10, 41, 1), "+");
  EXPECT_EQ(CalculatorDisplay(shots[2]), "         0.0000");
  EXPECT_EQ(shots[2].Span(10, 41, 1), " ");
  EXPECT_EQ(shots[2].windowLevel, 1);
  EXPECT_EQ(shots[3].windowLevel, 0);  // the calculator closed and no help followed
  EXPECT_FALSE(HelpOpen(shots[3]));
}

TEST_F(HandlerNestingTest, F4InTheCalculatorShowsTheMakerWindowOnlyAfterItCloses) {
  Play({"{F5}", "{F4}7", "{Esc}", "a", "x"});
  WaitKey();
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_TRUE(CalculatorOpen(shots[1]));
  EXPECT_EQ(CalculatorDisplay(shots[1]), "         7.0000");  // F4 did not end the calculator
  EXPECT_FALSE(AboutOpen(shots[1]));
  EXPECT_TRUE(AboutOpen(shots[2]));
  EXPECT_EQ(shots[2].windowLevel, 1);  // the calculator is gone
  EXPECT_EQ(shots[3].windowLevel, 0);
}

TEST_F(HandlerNestingTest, HelpOverTheToleranceWindowIsTheMainHelp) {
  program.state.help = HelpContext::kActualReadings;  // the actual readings screen
  Play({"{F3}", "{F1}", "a", "{Esc}", "x"});
  WaitKey();
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[1].Span(5, 30, 23), " Main Menu Help Screen ");
  EXPECT_EQ(shots[1].windowLevel, 3);
  EXPECT_TRUE(shots[2].state == shots[0].state);
  EXPECT_EQ(program.state.help, HelpContext::kProjectInformation);  // and so it stays on the interrupted screen
}

TEST_F(HandlerNestingTest, QuitInsideHelpAnsweredNoGoesBackToTheHelp) {
  program.state.help = HelpContext::kEquipmentDimensions;
  Play({"{F1}", "{F10}", "n{Enter}", "a", "x"});
  WaitKey();
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[1].windowLevel, 2);
  EXPECT_EQ(shots[1].Span(10, 33, 14), "EXIT NOW (Y/N)");
  EXPECT_TRUE(shots[2].state == shots[0].state);
  EXPECT_EQ(shots[3].windowLevel, 0);
}

TEST_F(HandlerNestingTest, QuitInsideTheToleranceWindowAnsweredYesEndsWithEveryWindowClosed) {
  // No closing key follows, because the yes ends the wait by an exception; the third text
  // therefore leaves no shot.
  Play({"{F3}", "{F1}", "{F10}y{Enter}"});
  try {
    WaitKey();
    ADD_FAILURE() << "the program did not end";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].windowLevel, 3);
  // No statement after the wait closes the windows, so they must have been closed while the
  // exception was passing.
  EXPECT_EQ(WindowLevel(), 0);
}

}  // namespace
}  // namespace korva::test
