// F6 TOOLS over the screens: the menu, the soft-foot check and the tolerances by speed,
// each giving back the screen it was opened over exactly.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/actual_readings_screen.h"
#include "forms/desired_readings_screen.h"
#include "forms/dimensions_screen.h"
#include "forms/growth_and_sag_screen.h"
#include "forms/project_info_screen.h"
#include "results/horizontal_results_screen.h"
#include "results/vertical_results_screen.h"
#include "support/exact_values.h"
#include "support/function_key_handler_fixture.h"

namespace korva::test {
namespace {

class ToolsTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    ArmHandlers();
    clock = FixedClock{CalendarDate{2026, 12, 22}};
  }
  void TearDown() override {
    HandlerTest::TearDown();
  }
  // The keys played over a key wait; the wait then takes "x".

  void OverAWait(const std::vector<std::string>& stages) {
    std::vector<std::string> all = stages;
    all.back() += "x";
    Play(all);
    EXPECT_EQ(NextKey(WaitKind::Boundary).Char(), 'x');
  }
};

TEST_F(ToolsTest, TheMenuIsTheChoiceMenuOverTheScreen) {
  PatternScreen();
  const ScreenState before = ScreenState::Capture();
  OverAWait({"{F6}", "{Down}", "{Esc}"});
  ASSERT_EQ(shots.size(), 2u);
  const WaitShot& menu = shots[0];
  EXPECT_EQ(menu.Span(9, 26, 30), "╔════════════Tools═══════════╗");
  EXPECT_EQ(menu.Span(10, 26, 30), "║   Soft Foot Check          ║");
  EXPECT_EQ(menu.Span(11, 26, 30), "║   Tolerances by Speed      ║");
  EXPECT_EQ(menu.Span(12, 26, 30), "║   Foot Lock                ║");
  EXPECT_EQ(menu.Span(13, 26, 30), "║   Planned Move             ║");
  EXPECT_EQ(menu.Span(14, 26, 30), "║   Thermal Growth           ║");
  EXPECT_EQ(menu.Span(15, 26, 30), "║   Missing Reading          ║");
  EXPECT_EQ(menu.Span(16, 26, 30), "╚════════════════════════════╝");
  const std::uint8_t bar = MakeAttr(kBlue, kLightGrey), plain = MakeAttr(kLightGrey, kBlue);
  EXPECT_EQ(menu.Cell(10, 27).attr, bar);
  EXPECT_EQ(menu.Cell(11, 27).attr, plain);
  EXPECT_EQ(menu.Cell(9, 26).attr, MakeAttr(kLightGrey, kRed));
  EXPECT_EQ(shots[1].Cell(11, 27).attr, bar);  // Down moved the bar
  EXPECT_TRUE(ScreenState::Capture() == before);
}

TEST_F(ToolsTest, EachToolOverEveryScreenGivesItBackExactly) {
  struct Screen {
    const char* name;
    std::function<void(Program&)> run;
    const char* leave;
  };
  const Screen screens[] = {
      {"project information", ProjectInfoScreen, "{Esc}"}, {"dimensions", DimensionsScreen, "{Esc}"},
      {"desired readings", DesiredReadingsScreen, "{Esc}"}, {"growth and sag", GrowthAndSagScreen, "{Esc}"},
      {"actual readings", ActualReadingsScreen, "{Esc}"},   {"vertical results", [](Program& p) { VerticalResultsScreen(p, AlignmentResults{}); }, "x"},
      {"horizontal results", [](Program& p) { HorizontalResultsScreen(p, AlignmentResults{}); }, "x"},
  };
  // The keys after F6: the menu left with Esc, each tool opened and left with Esc.
  const std::vector<std::vector<std::string>> ways = {{"{Esc}"}, {"{Enter}", "{Esc}"}, {"{Down}{Enter}", "{Esc}"}};
  for (const Screen& screen : screens) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(screen.name) + " " + way.front());
      ResetProgram(program);
      StartScreen();
      ArmHandlers();
      shots.clear();
      // The first wait is the screen before F6; each further stage is given at the next.
      std::vector<std::string> stages{"", "{F6}"};
      stages.insert(stages.end(), way.begin(), way.end());
      stages.push_back(screen.leave);
      Play(stages);
      screen.run(program);
      ASSERT_EQ(shots.size(), stages.size() - 1);
      EXPECT_TRUE(shots.front().state == shots.back().state);
      EXPECT_EQ(shots.front().windowLevel, shots.back().windowLevel);
    }
  }
}

TEST_F(ToolsTest, SoftFootShowsEachFootsVerdictAndTheWorstFootAndKeepsTheReadings) {
  OverAWait({"{F6}{Enter}0.5{Enter}2{Enter}3{Enter}2.01{Enter}", "{Esc}"});
  ASSERT_EQ(shots.size(), 1u);
  const WaitShot& window = shots[0];
  EXPECT_EQ(window.Span(5, 33, 17), " Soft Foot Check ");
  EXPECT_EQ(window.Span(9, 14, 54), "Front Left  [mils]  0.5     OK                        ");
  EXPECT_EQ(window.Span(10, 14, 54), "Front Right [mils]  2       OK                        ");  // the limit is sound
  EXPECT_EQ(window.Span(11, 14, 54), "Rear Left   [mils]  3       SOFT FOOT: shim 3.00 mils ");
  EXPECT_EQ(window.Span(12, 14, 54), "Rear Right  [mils]  2.01    SOFT FOOT: shim 2.01 mils ");
  EXPECT_EQ(window.Span(14, 14, 33), "Worst foot: Rear Left, 3.00 mils ");
  EXPECT_EQ(program.state.job.softFootReading, TypedOf(std::array<std::string, 4>{"0.5", "2", "3", "2.01"}));
}

TEST_F(ToolsTest, TolerancesBySpeedSetTheChosenFiguresAndRefuseWhatIsNoSpeed) {
  struct Case {
    const char* keys;  // typed in the speed field
    const char* status;
    double offset;
    double angular;
    const char* speedKept;
    const char* source;  // where the job's tolerances came from, after
  };
  const Case cases[] = {
      {"1800{Enter}{Enter}", "Suggested tolerances of the 1800 RPM row:", 3, 0.5, "1800",
       "1800 RPM row, short flexible coupling, acceptable figures"},
      {"1800{Enter}{Down}{Enter}", "Suggested tolerances of the 1800 RPM row:", 2, 0.3, "1800",
       "1800 RPM row, short flexible coupling, excellent figures"},
      {"1801{Enter}{Enter}", "Suggested tolerances of the 3600 RPM row:", 1.5, 0.3, "1801",
       "3600 RPM row, short flexible coupling, acceptable figures"},
      {"7201{Enter}{Enter}", "Above the table: the figures of its last row, 7200 RPM.", 1, 0.2, "7201",
       "7200 RPM row, short flexible coupling, acceptable figures"},
      {"1e999{Enter}{Enter}", "Above the table: the figures of its last row, 7200 RPM.", 1, 0.2, "1e999",
       "7200 RPM row, short flexible coupling, acceptable figures"},
      {"1800{Enter}{Esc}", "Suggested tolerances of the 1800 RPM row:", 9, 9, "1800", "typed"},  // Esc sets nothing
      {"0{Enter}", "Refused: the speed must be a number above 0.", 9, 9, "600", "typed"},
      {"abc{Enter}", "Refused: the speed must be a number above 0.", 9, 9, "600", "typed"},
      {"-5{Enter}", "Refused: the speed must be a number above 0.", 9, 9, "600", "typed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    shots.clear();
    program.state.job.offsetTolerance = "9";
    program.state.job.angularTolerance = "9";
    program.state.job.runningSpeed = "600";
    program.state.job.toleranceSource = "typed";
    // The speed field starts with the job's speed: emptied first.
    OverAWait({std::string("{F6}{Down}{Enter}") + "\b\b\b" + c.keys, "{Esc}"});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].Span(9, 11, 60).substr(0, std::string(c.status).size()), c.status);
    EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), c.offset);
    EXPECT_EQ(NearestDouble(program.state.job.angularTolerance), c.angular);
    EXPECT_EQ(program.state.job.runningSpeed.text, c.speedKept);
    EXPECT_EQ(program.state.job.toleranceSource, c.source);
  }
}

// A millimetre job's tools: readings in mm against 0.06 mm, and the metric table's figures.
TEST_F(ToolsTest, AMillimetreJobsToolsAreInMillimetres) {
  program.state.job.units = JobUnits::mm;
  OverAWait({"{F6}{Enter}0.06{Enter}0.07{Enter}", "{Esc}"});
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].Span(7, 14, 51), "that foot. Above 0.06 mm the foot is soft: shim it.");
  EXPECT_EQ(shots[0].Span(9, 14, 54), "Front Left  [mm]    0.06    OK                        ");
  EXPECT_EQ(shots[0].Span(10, 14, 54), "Front Right [mm]    0.07    SOFT FOOT: shim 0.07 mm   ");
  EXPECT_EQ(shots[0].Span(14, 14, 33), "Worst foot: Front Right, 0.07 mm ");

  shots.clear();
  OverAWait({"{F6}{Down}{Enter}1500{Enter}{Enter}", "{Esc}"});
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].Span(11, 11, 60).find("Offset [mm]     Angularity [mm/100mm]"), 20u);
  EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), 0.09);
  EXPECT_EQ(NearestDouble(program.state.job.angularTolerance), 0.07);
}

// F6 pressed in the calculator is held until the calculator closes. The 7 typed after it still
// goes to the calculator, the first Esc closes that and lets the menu open, and the second Esc
// closes the menu.
TEST_F(ToolsTest, F6InTheCalculatorOpensTheMenuOnlyOnceItIsClosed) {
  OverAWait({"{F5}", "{F6}7", "{Esc}", "{Esc}"});
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[1].Span(10, 42, 15), "         7.0000");  // F6 did not end the calculator
  EXPECT_EQ(shots[1].windowLevel, 1);
  EXPECT_EQ(shots[2].Span(10, 26, 30), "║   Soft Foot Check          ║");
  EXPECT_EQ(shots[2].windowLevel, 1);  // the menu alone: the calculator is gone
}

TEST_F(ToolsTest, F1InAToolShowsItsHelpAndTheScreensOwnHelpComesBack) {
  program.state.help = HelpContext::kActualReadings;
  OverAWait({"{F6}{Enter}{F1}", "a{Esc}{F1}", "a"});
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].Span(5, 30, 22), " Soft Foot Check Help ");
  EXPECT_EQ(shots[1].Span(5, 27, 28), " Actual Readings Input Help ");
  EXPECT_EQ(program.state.help, HelpContext::kActualReadings);

  shots.clear();
  OverAWait({"{F6}{Down}{Enter}{F1}", "a{Esc}"});
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].Span(5, 28, 26), " Tolerances by Speed Help ");
}

// The feet are named from where the readings' and the horizontal results' Left and Right
// are seen.
TEST_F(ToolsTest, SoftFootHelpSaysFromWhereLeftAndRightAreSeen) {
  OverAWait({"{F6}{Enter}{F1}", "a{Esc}"});
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].Span(20, 4, 72), "Left and right as seen standing behind the moveable machine, looking at ");
  EXPECT_EQ(shots[0].Span(21, 4, 72), "the stationary one, as for the readings and the horizontal results.     ");
  EXPECT_EQ(shots[0].Span(24, 1, 1), "╚");  // inside the help window
}

}  // namespace
}  // namespace korva::test
