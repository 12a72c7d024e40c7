#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/function_key_table.h"
#include "compute/compute_pass.h"
#include "job/job.h"
#include "job/program_state.h"
#include "support/exact_values.h"
#include "support/example_job.h"
#include "support/screen_fixture.h"
#include "tools/foot_lock_window.h"
#include "tools/planned_move_window.h"

namespace korva::test {
namespace {

constexpr std::uint8_t kEnter = 13, kEsc = 27, kUp = 72, kDown = 80, kF1 = 59;

// The example job on its vertical result screen: moves 8.6 and 12.6 up, -1 and -1 sideways.
class ToolWindowTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AlignmentJob& job = program.state.job;
    SetExampleJob(job);
    job.offsetTolerance = "2";
    job.angularTolerance = "0.5";
    ComputePass(program.state.job);
    program.state.help = HelpContext::kVerticalResults;
    InstallFunctionKeys(kFunctionKeyTable, program);
    ArmFunctionKeys(KeyArming::kResultScreens, true);  // as the result screens arm them
    StartScreen();
    PatternScreen();
  }

  // Runs the window; when the script runs dry the window's rows 5 to 24 are taken and Esc
  // closes it. Every window opened must be closed again.
  std::string Run(void (*window)(Program&)) {
    std::string shown;
    console.onExhausted = [&] {
      shown = Picture(5, 1, 20, 80);
      console.onExhausted = nullptr;
      console.Press(kEsc);
    };
    const ScreenState before = ScreenState::Capture();
    const int level = WindowLevel();
    window(program);
    EXPECT_EQ(WindowLevel(), level);
    EXPECT_EQ(ScreenState::Capture(), before);
    EXPECT_EQ(program.state.help, HelpContext::kVerticalResults);
    return shown;
  }

  // Opens the lock choice of the field under the bar and takes the item `down` rows below
  // the present one.
  void Choose(int down) {
    console.Press(kEnter);
    for (int i = 0; i < down; ++i) console.PressExtended(kDown);
    console.Press(kEnter);
  }
};

TEST_F(ToolWindowTest, FootLockOfTheMoveableFeetMovesTheStationaryMachine) {
  Choose(2);                   // vertical first: moveable front; the dimensions are needed
  console.Type("6");           // stationary dial to inboard feet
  console.Press(kEnter);
  console.Type("24");          // inboard to outboard feet
  console.Press(kEnter);
  console.PressExtended(kDown);
  Choose(2);                   // vertical second: moveable rear
  Choose(2);                   // horizontal first: moveable front
  Choose(2);                   // horizontal second: moveable rear
  const std::string shown = Run(FootLockWindow);
  // The stationary feet rise to the moveable centre line as measured, -5 - x/5: 1 at the
  // outboard feet (x = -30), -3.8 at the inboard ones (x = -6); sideways 1 at both.
  EXPECT_EQ(shown, R"(╔══════════════════════════════════ Foot Lock ═════════════════════════════════╗
║                                                                              ║
║  Stationary Dial to Inboard Feet [in]             6.00                       ║
║  Stationary Inboard to Outboard Feet [in]        24.00                       ║
║                                                                              ║
║  Locked Feet               Vertical                  Horizontal              ║
║    First                   Moveable Front            Moveable Front          ║
║    Second                  Moveable Rear             Moveable Rear           ║
║                                                                              ║
║  Moves [mils]              Vertical                  Horizontal              ║
║    Stationary Outboard     /\     1  ADD SHIMS       /\     1  RIGHT         ║
║    Stationary Inboard      \/    -4  REMOVE SHIMS    /\     1  RIGHT         ║
║    Moveable Front          LOCKED                    LOCKED                  ║
║    Moveable Rear           LOCKED                    LOCKED                  ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
  const AlignmentJob& job = program.state.job;
  EXPECT_EQ(NearestDouble(job.stationaryToInboardFeet), 6);
  EXPECT_EQ(NearestDouble(job.stationaryFootToFoot), 24);
  EXPECT_EQ(job.passTools, kToolFootLock);
  EXPECT_EQ(job.verticalLockedFirst, 2);
  EXPECT_EQ(job.horizontalLockedSecond, 3);
}

TEST_F(ToolWindowTest, TheUsualLockIsTheResultScreensAnswerAndATwiceLockedPairIsRefused) {
  const std::string usual = Run(FootLockWindow);
  EXPECT_NE(usual.find("Moveable Front          /\\     9  ADD SHIMS       \\/    -1  LEFT"), std::string::npos)
      << usual;
  EXPECT_NE(usual.find("Moveable Rear           /\\    13  ADD SHIMS       \\/    -1  LEFT"), std::string::npos)
      << usual;
  EXPECT_EQ(program.state.job.passTools, 0);

  Choose(1);  // vertical first: stationary inboard, as the second
  const int beeps = console.beeps;
  const std::string refused = Run(FootLockWindow);
  EXPECT_EQ(console.beeps, beeps + 1);
  EXPECT_NE(refused.find("Two locked feet at one place give no line: lock two others."), std::string::npos)
      << refused;
  EXPECT_EQ(refused.find("SHIMS"), std::string::npos) << refused;  // no vertical moves
  EXPECT_EQ(program.state.job.passTools, 0);
}

TEST_F(ToolWindowTest, PlannedMoveShowsWhatWouldRemain) {
  // Prefilled with the answer: nothing remains.
  const std::string answer = Run(PlannedMoveWindow);
  EXPECT_NE(answer.find("8.6"), std::string::npos) << answer;
  EXPECT_EQ(program.state.job.passTools & kToolPlannedMove, 0);
  EXPECT_NE(answer.find("ACCEPTABLE"), std::string::npos) << answer;
  EXPECT_EQ(answer.find("NOT ACCEPTABLE"), std::string::npos) << answer;

  // Half of it: half remains, still not acceptable vertically.
  console.Type("\b\b\b4.3");
  console.Press(kEnter);
  console.Type("\b\b\b\b6.3");
  console.Press(kEnter);
  const std::string half = Run(PlannedMoveWindow);
  EXPECT_EQ(half, R"(╔════════════════════════════════ Planned Move ════════════════════════════════╗
║                                                                              ║
║  Planned Moves [mils]                Front Foot    Rear Foot                 ║
║    Vertical, Up = (+)                4.3           6.3                       ║
║    Horizontal, Right = (+)           -1            -1                        ║
║                                                                              ║
║  What Would Remain                     Vertical               Horizontal     ║
║    Front Foot                          /\     4  ADD SHIMS    \/     0  LEFT ║
║    Rear Foot                           /\     6  ADD SHIMS    \/     0  LEFT ║
║                                                                              ║
║    Shaft End Misalignment [mils]              3                      0       ║
║    Shaft Misalignment Slope [in/in]     0.00010                0.00000       ║
║                                        NOT ACCEPTABLE         ACCEPTABLE     ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
  EXPECT_EQ(program.state.job.passTools, kToolPlannedMove);
  EXPECT_EQ(program.state.job.plannedVerticalFrontMove.value, 4.3);
  EXPECT_EQ(program.state.job.plannedHorizontalRearMove.exact.Text(), "-1");

  // Opened again to look at it, the plan kept with the pass is what the fields start
  // with, and leaving them as they are keeps it.
  const std::string again = Run(PlannedMoveWindow);
  EXPECT_NE(again.find("Vertical, Up = (+)                4.3           6.3 "), std::string::npos) << again;
  EXPECT_EQ(program.state.job.passTools, kToolPlannedMove);
  EXPECT_EQ(program.state.job.plannedVerticalFrontMove.value, 4.3);
  EXPECT_EQ(program.state.job.plannedVerticalRearMove.value, 6.3);

  // A text that is not a number shows no remainder and plans nothing.
  console.Type("\b\b\b\b\b\b\b4x");
  console.PressExtended(kUp);
  const std::string refused = Run(PlannedMoveWindow);
  EXPECT_NE(refused.find("Not a number: \"4x\""), std::string::npos) << refused;
  EXPECT_EQ(refused.find("ACCEPTABLE"), std::string::npos) << refused;
  EXPECT_EQ(program.state.job.passTools & kToolPlannedMove, 0);
}

// A move wider than its mask: the planned move's field starts with all of it that fits its
// seven columns (and stands for the answer itself, so nothing remains), and each plane's
// text keeps to its column, in the foot lock too.
TEST_F(ToolWindowTest, WideMovesKeepToTheirFieldsAndColumns) {
  struct Case {
    double front;
    const char* prefill;
  };
  for (const Case c : {Case{-1233.75, "-1233.8"}, Case{-199987.4, "-199987"}, Case{-12345678, "-1.23E7"}}) {
    SCOPED_TRACE(c.front);
    program.state.job.results.vertical.frontFootMove = Result(c.front);
    program.state.job.results.vertical.rearFootMove = Result(-3 * c.front);
    const std::string planned = Run(PlannedMoveWindow);
    EXPECT_NE(planned.find(std::string("Vertical, Up = (+)                ") + c.prefill + " "), std::string::npos)
        << planned;
    EXPECT_EQ(planned.find("Not a number"), std::string::npos) << planned;
    EXPECT_NE(planned.find("\\/     0  REMOVE SHIMS \\/     0  LEFT"), std::string::npos) << planned;
    EXPECT_EQ(program.state.job.passTools & kToolPlannedMove, 0);

    const std::string locked = Run(FootLockWindow);
    // Rows of the moveable feet: the vertical text ends before the horizontal column.
    for (const char* row : {"Moveable Front", "Moveable Rear"}) {
      const std::size_t at = locked.find(row);
      ASSERT_NE(at, std::string::npos) << locked;
      const std::string line = locked.substr(at, locked.find('\n', at) - at);
      EXPECT_NE(line.find("SHIMS "), std::string::npos) << line;
      EXPECT_EQ(line.find("SHIMS\\"), std::string::npos) << line;
      EXPECT_EQ(line.find("SHIMS/"), std::string::npos) << line;
      EXPECT_EQ(line.find("SHIM\\"), std::string::npos) << line;
    }
  }
}

// The example job in millimetres: the distances ten times the inch job's figures and the
// readings a hundredth, so that every move is a hundredth of the inch job's figure (0.086
// and 0.126 mm up, -0.01 sideways); each slope, in mm per 100 mm, is a hundred times the
// inch job's in in/in.
class MillimetreToolWindowTest : public ToolWindowTest {
 protected:
  void SetUp() override {
    ToolWindowTest::SetUp();
    AlignmentJob& job = program.state.job;
    SetMetricExampleGeometry(job);
    job.offsetTolerance = "0.05";
    job.angularTolerance = "0.02";  // mm per 100 mm, as the slope row
    ComputePass(program.state.job);
  }
};

TEST_F(MillimetreToolWindowTest, PlannedMoveInMillimetres) {
  // Half of the vertical move planned: 0.043 and 0.063 remain, a line of 0.02 / 200 mm/mm
  // (0.01 mm/100mm, within 0.02) that is 0.043 - 130 x 0.0001 = 0.03 at the coupling
  // centre (within 0.05).
  console.Type("\b\b\b\b0.043");
  console.Press(kEnter);
  console.Type("\b\b\b\b0.063");
  console.Press(kEnter);
  const std::string half = Run(PlannedMoveWindow);
  EXPECT_EQ(half, R"(╔════════════════════════════════ Planned Move ════════════════════════════════╗
║                                                                              ║
║  Planned Moves [mm]                  Front Foot    Rear Foot                 ║
║    Vertical, Up = (+)                0.043         0.063                     ║
║    Horizontal, Right = (+)           -0.01         -0.01                     ║
║                                                                              ║
║  What Would Remain                     Vertical               Horizontal     ║
║    Front Foot                          /\  0.04  ADD SHIMS    \/  0.00  LEFT ║
║    Rear Foot                           /\  0.06  ADD SHIMS    \/  0.00  LEFT ║
║                                                                              ║
║    Shaft End Misalignment [mm]             0.03                   0.00       ║
║    Shaft Misalignment Slope [mm/100mm]  0.01000                0.00000       ║
║                                        ACCEPTABLE             ACCEPTABLE     ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
  EXPECT_EQ(program.state.job.plannedVerticalFrontMove.value, 0.043);
}

TEST_F(MillimetreToolWindowTest, FootLockInMillimetres) {
  // As the inch job's lock of the moveable feet: the stationary feet rise to the moveable
  // centre line as measured, -0.05 - x/5000 mm, the inboard feet at 60.2 mm, the outboard
  // at 300.2: -0.03796 and 0.01004; sideways 0.01 at both.
  Choose(2);
  console.Type("60.25");  // one decimal, as D1 to D3: the field keeps 60.2
  console.Press(kEnter);
  console.Type("240");
  console.Press(kEnter);
  console.PressExtended(kDown);
  Choose(2);
  Choose(2);
  Choose(2);
  const std::string shown = Run(FootLockWindow);
  for (const char* line : {"Stationary Dial to Inboard Feet [mm]            60.2 ",
                           "Stationary Inboard to Outboard Feet [mm]       240.0 ",
                           "Moves [mm]                Vertical                  Horizontal",
                           "Stationary Outboard     /\\  0.01  ADD SHIMS       /\\  0.01  RIGHT",
                           "Stationary Inboard      \\/ -0.04  REMOVE SHIMS    /\\  0.01  RIGHT"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in:\n" << shown;
  EXPECT_EQ(NearestDouble(program.state.job.stationaryToInboardFeet), 60.2);
}

// Away from the result screens (no pass shown) there are no results to work on: the menu
// opens a notice in the tool's name instead, then the screen is back as it was, and
// nothing in the job changed.
TEST_F(ToolWindowTest, AwayFromTheResultScreensEachToolSaysSo) {
  const AlignmentJob job = program.state.job;
  const std::pair<void (*)(Program&), const char*> tools[] = {
      {[](Program& p) { EXPECT_EQ(OpenTool(p, 2), Changed::nothing); }, "The foot lock works"},
      {[](Program& p) { EXPECT_EQ(OpenTool(p, 3), Changed::nothing); }, "The planned move works"}};
  for (const auto& [open, text] : tools) {
    const std::string shown = Run(open);
    EXPECT_NE(shown.find(std::string(text) + " on a pass's results: open it on a result screen."), std::string::npos)
        << shown;
  }
  EXPECT_TRUE(program.state.job == job);
}

// A job can hold a dimension of 0 (the clear key empties them, a file may hold them): the
// tools divide by D1 to D3, so they say why they cannot work instead of faulting.
TEST_F(ToolWindowTest, WithADimensionOf0EachToolSaysWhyAndDividesByNothing) {
  for (TypedNumber AlignmentJob::*dimension :
       {&AlignmentJob::d1CouplingSpan, &AlignmentJob::d2HubToFrontFoot, &AlignmentJob::d3FootToFoot}) {
    program.state.job.*dimension = "0";
    const AlignmentJob job = program.state.job;
    for (const auto window : {FootLockWindow, PlannedMoveWindow}) {
      const std::string shown = Run(window);
      EXPECT_NE(shown.find("needs the dimensions D1, D2 and D3 above 0."), std::string::npos) << shown;
    }
    EXPECT_TRUE(program.state.job == job);
    SetUp();
  }
}

// A rim-and-face job has no D1: its tools work with D1 left at 0.
TEST_F(ToolWindowTest, ARimAndFaceJobNeedsNoD1) {
  program.state.job.method = JobMethod::rimFace;
  program.state.job.d1CouplingSpan = "0";
  for (const auto window : {FootLockWindow, PlannedMoveWindow}) {
    const std::string shown = Run(window);
    EXPECT_EQ(shown.find("needs the dimensions"), std::string::npos) << shown;
  }
}

// F1 inside each tool shows its own help over it; the tool goes on afterwards.
TEST_F(ToolWindowTest, F1ShowsTheToolsHelp) {
  const std::pair<void (*)(Program&), const char*> tools[] = {{FootLockWindow, " Foot Lock Help "},
                                                      {PlannedMoveWindow, " Planned Move Help "}};
  for (const auto& [window, caption] : tools) {
    SCOPED_TRACE(caption);
    console.PressExtended(kF1);
    std::string help;
    console.onExhausted = [&] {
      help = Row(5);
      console.onExhausted = nullptr;
      console.Press(' ');   // closes the help
      console.Press(kEsc);  // and then the tool
    };
    const ScreenState before = ScreenState::Capture();
    window(program);
    EXPECT_NE(help.find(caption), std::string::npos) << help;
    EXPECT_EQ(ScreenState::Capture(), before);
  }
}

}  // namespace
}  // namespace korva::test
