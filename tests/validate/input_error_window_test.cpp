// The Input Error window and the checks before it.
#include <gtest/gtest.h>

#include "job/fault.h"
#include "job/job.h"
#include "support/screen_fixture.h"
#include "validate/input_error_window.h"
#include "validate/job_checks.h"
#include "validate/validate_job.h"

namespace korva::test {
namespace {

class InputErrorWindowTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScreen();
  }
  void TearDown() override {
    console.onExhausted = nullptr;
    ScreenTest::TearDown();
  }
};

TEST_F(InputErrorWindowTest, ShowsTheMessageBeepsTwiceAndGoesBackToTheDimensions) {
  program.state.job.d1CouplingSpan = "10";
  program.state.job.d2HubToFrontFoot = "8";
  program.state.job.d3FootToFoot = "20";
  program.state.job.actualReading[moveable][left] = "3";  // 0 - 0 + 0 - 3: off by more than 2
  PatternScreen();
  const ScreenState before = ScreenState::Capture();
  std::string picture;
  int beepsWhileShown = -1;
  console.onExhausted = [&] {
    picture = Picture(8, 15, 10, 50);
    beepsWhileShown = console.beeps;
    EXPECT_EQ(AttrAt(9, 20), MakeAttr(7, 4));   // inside
    EXPECT_EQ(AttrAt(8, 15), MakeAttr(15, 4));  // frame
    EXPECT_EQ(AttrAt(8, 34), MakeAttr(7, 4));   // caption
    EXPECT_EQ(AttrAt(17, 30), MakeAttr(15, 4)); // way out
    console.Press(' ');
    console.onExhausted = nullptr;
  };
  EXPECT_THROW(ValidateJob(program), DimensionsTransfer);
  EXPECT_EQ(beepsWhileShown, 2);
  EXPECT_EQ(picture, R"(╔══════════════════ Input Error ═════════════════╗
║                                                ║
║       There is a problem with your input.      ║
║ Please examine your input and edit as required.║
║                                                ║
║          Error with Indicator Readings         ║
║         Sum of side readings must equal        ║
║            sum of vertical readings.           ║
║                                                ║
╚═══════════ Press Any Key to Continue ══════════╝)");
  EXPECT_EQ(WindowLevel(), 0);
  EXPECT_EQ(ScreenState::Capture(), before);
}

// A reading typed after the "0" a pass left in its box: the box and the text are named.
TEST_F(InputErrorWindowTest, AReadingThatIsNotANumberIsNamed) {
  program.state.job.d1CouplingSpan = "10";
  program.state.job.d2HubToFrontFoot = "8";
  program.state.job.d3FootToFoot = "20";
  program.state.job.actualReading[stationary][right] = "0-3";
  std::string picture;
  console.onExhausted = [&] {
    picture = Picture(8, 15, 10, 50);
    console.Press(' ');
    console.onExhausted = nullptr;
  };
  EXPECT_THROW(ValidateJob(program), DimensionsTransfer);
  EXPECT_EQ(picture, R"(╔══════════════════ Input Error ═════════════════╗
║                                                ║
║       There is a problem with your input.      ║
║ Please examine your input and edit as required.║
║                                                ║
║            Actual Indicator Readings           ║
║         STAT Right: 0-3 is not a number        ║
║                                                ║
║                                                ║
╚═══════════ Press Any Key to Continue ══════════╝)");
  EXPECT_EQ(program.state.job.actualReading[stationary][right], "0-3");  // kept for the user to correct
}

TEST_F(InputErrorWindowTest, AJobThatPassesGoesOnWithoutWindowOrBell) {
  program.state.job.d1CouplingSpan = "10";
  program.state.job.d2HubToFrontFoot = "8";
  program.state.job.d3FootToFoot = "20";
  const ScreenState before = ScreenState::Capture();
  ValidateJob(program);  // no key is waited for: the script is empty
  EXPECT_EQ(console.beeps, 0);
  EXPECT_EQ(ScreenState::Capture(), before);
  EXPECT_EQ(program.state.job.actualReading[stationary][top], "0");
}

// A transfer of control from a handler run in the key wait takes the window with it.
TEST_F(InputErrorWindowTest, LeftByATransferTheWindowIsClosed) {
  program.state.inputErrorLines[0] = "Readings out of Range";
  console.onExhausted = [] { throw ProgramExit{0}; };
  EXPECT_THROW(ShowInputError(program), ProgramExit);
  EXPECT_EQ(WindowLevel(), 0);
}

}  // namespace
}  // namespace korva::test
