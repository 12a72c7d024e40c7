// The tools a millwright would otherwise work out on paper: thermal growth, a missing
// reading and a spacer coupling's flex-plane angles, each as the window shows it in an
// inch and a millimetre job, and what each puts into the job.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/function_key_table.h"
#include "compute/compute_pass.h"
#include "job/job.h"
#include "job/program_state.h"
#include "support/exact_values.h"
#include "support/example_job.h"
#include "support/screen_fixture.h"
#include "tools/missing_reading_window.h"
#include "tools/soft_foot_window.h"
#include "tools/speed_tolerance_window.h"
#include "tools/thermal_growth_window.h"

namespace korva::test {
namespace {

constexpr std::uint8_t kEnter = 13, kEsc = 27, kUp = 72, kDown = 80, kF1 = 59;

class WorkshopToolTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    program.state.help = HelpContext::kActualReadings;
    InstallFunctionKeys(kFunctionKeyTable, program);
    StartScreen();
    PatternScreen();
  }

  // Runs the window; when the script runs dry its rows are taken and Esc closes it. The
  // screen comes back exactly.
  std::string Run(void (*window)(Program&), int rows = 20, int col = 1, int cols = 80) {
    std::string shown;
    console.onExhausted = [&] {
      shown = Picture(5, col, rows, cols);
      ScriptedConsole& scripted = console;  // the closure ends with the next line
      scripted.onExhausted = nullptr;
      scripted.Press(kEsc);
    };
    const ScreenState before = ScreenState::Capture();
    const int level = WindowLevel();
    window(program);
    EXPECT_EQ(WindowLevel(), level);
    EXPECT_EQ(ScreenState::Capture(), before);
    EXPECT_EQ(program.state.help, HelpContext::kActualReadings);
    return shown;
  }

  void Type(const std::string& text) {
    console.Type(text);
    console.Press(kEnter);
  }
  // A material from the list: the row below the first.
  void Material(int down) {
    console.Press(kEnter);
    for (int i = 0; i < down; ++i) console.PressExtended(kDown);
    console.Press(kEnter);
  }
};

// A pump 24 in high of cast iron warmed 100 °F beside a motor that stays cold: +14.16 at
// both feet, into the growth and sag screen's fields exactly.
TEST_F(WorkshopToolTest, ThermalGrowthOfAHotPumpSetsBothFootOffsets) {
  Type("24");
  Material(1);  // cast iron
  console.PressExtended(kDown);  // past the coefficient the material gave
  Type("70");
  Type("170");
  for (int i = 0; i < 6; ++i) console.PressExtended(kDown);  // the motor left empty
  console.Press(kEnter);  // Set
  const std::string shown = Run(ThermalGrowthWindow);
  EXPECT_EQ(shown, R"(╔═══════════════════════════════ Thermal Growth ═══════════════════════════════╗
║                                                                              ║
║                                  Stationary        Moveable                  ║
║  Shaft Height [in]               24                                          ║
║  Material                        Cast Iron                                   ║
║  Coefficient [10^-6/°F]          5.9                                         ║
║  Ambient Temperature [°F]        70                                          ║
║  Running Temperature [°F]        170                                         ║
║  Rear Foot Running [°F]                                                      ║
║                                                                              ║
║  Growth [mils]                   +14.16            none                      ║
║                                                                              ║
║  Cold Offset, Front Foot [mils]                    +14.16                    ║
║  Cold Offset, Rear Foot [mils]                     +14.16                    ║
║                                   Set the Foot Offsets                       ║
║  Set: front foot 14.16, rear foot 14.16 mils, exactly.                       ║
║                                                                              ║
║  Calculated growth is a starting point: measured off-line-to-running         ║
║  figures are better where they exist.                                        ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
  const AlignmentJob& job = program.state.job;
  EXPECT_EQ(job.frontFootOffset, "14.16");
  EXPECT_EQ(job.rearFootOffset, "14.16");
  EXPECT_EQ(NearestDouble(job.frontFootOffset), 14.16);
  EXPECT_EQ(job.thermalMaterial[stationary], 2);
  EXPECT_EQ(job.thermalCoefficientText[stationary], "5.9");

  // F2 empties the figures with the other entries.
  AlignmentJob cleared = job;
  cleared.ClearEntries();
  EXPECT_EQ(cleared.thermalHeightText[stationary], "");
  EXPECT_EQ(cleared.thermalMaterial[stationary], 0);
}

// Both machines warm, the motor's rear hotter than its front; in mm and °C, and a figure
// longer than the field rounded where it goes in, and said so.
TEST_F(WorkshopToolTest, ThermalGrowthInAMillimetreJob) {
  program.state.job.units = JobUnits::mm;
  Type("600");
  Material(1);
  console.PressExtended(kDown);
  Type("20");
  Type("75");
  Type("600");
  Material(1);
  console.PressExtended(kDown);
  Type("20");
  Type("20");
  Type("40");
  console.Press(kEnter);  // Set
  const std::string shown = Run(ThermalGrowthWindow);
  for (const char* line : {"Shaft Height [mm]               600               600",
                           "Coefficient [10^-6/K]           10.62             10.62",
                           "Ambient Temperature [°C]        20                20",
                           "Growth [mm]                     +0.35046          0",
                           "  at the rear foot                                +0.12744",
                           "Cold Offset, Front Foot [mm]                      +0.35046",
                           "Cold Offset, Rear Foot [mm]                       +0.22302",
                           "Set: front foot 0.3505, rear foot 0.223 mm (rounded to fit the fields)."})
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in:\n" << shown;
  EXPECT_EQ(program.state.job.frontFootOffset, "0.3505");
  EXPECT_EQ(program.state.job.rearFootOffset, "0.223");
}

TEST_F(WorkshopToolTest, ThermalGrowthRefusesWhatIsNoFigure) {
  Type("24");
  console.PressExtended(kDown);
  Type("5.9x");
  for (int i = 0; i < 8; ++i) console.PressExtended(kDown);
  console.Press(kEnter);  // Set
  const int beeps = console.beeps;
  const std::string shown = Run(ThermalGrowthWindow);
  EXPECT_EQ(console.beeps, beeps + 1);
  EXPECT_NE(shown.find("Growth [mils]                   not a number      none"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Refused: complete or empty each machine's figures; each must be a number."),
            std::string::npos)
      << shown;
  EXPECT_EQ(program.state.job.frontFootOffset, "");
  EXPECT_EQ(program.state.job.thermalMaterial[stationary], 0);  // a typed coefficient
}

// STAT top 0, right 10, bottom 20: its left is 10, and the pass is marked.
TEST_F(WorkshopToolTest, MissingReadingFillsTheNamedBox) {
  AlignmentJob& job = program.state.job;
  job.actualReading[stationary] = {"0", "10", "20", ""};
  console.PressExtended(kDown);
  console.PressExtended(kDown);
  console.Press(kEnter);  // Fill: STAT Left is the start
  const std::string shown = Run(MissingReadingWindow, 16, 9, 64);
  EXPECT_EQ(shown, R"(╔═══════════════════════ Missing Reading ══════════════════════╗
║                                                              ║
║  Dial                  STAT                                  ║
║  Missing Position      Left                                  ║
║                                                              ║
║                        Fill the Box                          ║
║                                                              ║
║  STAT  Top  0      Right  10     Bottom  20     Left* 10     ║
║  * computed from the other three                             ║
║  STAT Left filled as 10 (top + bottom = left + right).       ║
║  The dial-sum check cannot now catch an error on that dial.  ║
║                                                              ║
║  The box is filled from the other three by the rule          ║
║  top + bottom = left + right. The dial-sum check cannot      ║
║  then catch an error on that dial.                           ║
╚═══════════════════ Press [ESC] to Continue ══════════════════╝)");
  EXPECT_EQ(job.actualReading[stationary][3], "10");
  EXPECT_EQ(ComputedReadingOf(job, stationary), 4);
  EXPECT_EQ(ComputedReadingOf(job, moveable), 0);
  // Typed over, the box is no longer the computed one.
  job.actualReading[stationary][3] = "11";
  EXPECT_EQ(ComputedReadingOf(job, stationary), 0);
}

TEST_F(WorkshopToolTest, MissingReadingInMillimetresAndWhatItRefuses) {
  AlignmentJob& job = program.state.job;
  job.units = JobUnits::mm;
  job.actualReading[moveable] = {"", "0.08", "0.14", "0.06"};
  const auto choose = [&](int scan, int times) {
    console.Press(kEnter);
    for (int i = 0; i < times; ++i) console.PressExtended(static_cast<std::uint8_t>(scan));
    console.Press(kEnter);
  };
  choose(kDown, 1);  // MOVE
  choose(kUp, 3);    // from Left to Top
  console.Press(kEnter);  // Fill
  const std::string shown = Run(MissingReadingWindow, 16, 9, 64);
  EXPECT_NE(shown.find("MOVE Top filled as 0 (top + bottom = left + right)."), std::string::npos) << shown;
  EXPECT_EQ(job.actualReading[moveable][0], "0");
  EXPECT_EQ(ComputedReadingOf(job, moveable), 1);

  job.actualReading[stationary] = {"0", "0.125", "-.003", ""};
  choose(kUp, 1);    // the window starts at MOVE Top, the computed one: STAT
  choose(kDown, 3);  // Left
  console.Press(kEnter);
  const int beeps = console.beeps;
  const std::string refused = Run(MissingReadingWindow, 16, 9, 64);
  EXPECT_EQ(console.beeps, beeps + 1);
  EXPECT_NE(refused.find("Refused: -0.128 does not fit the 5-character box."), std::string::npos) << refused;
  EXPECT_EQ(job.actualReading[stationary][3], "");
}

// A spacer coupling at 1800 RPM: 1.0 mil/in acceptable at each flex plane; the example
// job's angles 0.7 and 0.5 vertically, -0.1 and -0.1 sideways, both planes ACCEPTABLE.
TEST_F(WorkshopToolTest, ASpacerCouplingIsJudgedAtItsFlexPlanes) {
  AlignmentJob& job = program.state.job;
  SetExampleJob(job);
  ComputePass(program.state.job);
  console.Type("1800");
  console.PressExtended(kDown);
  console.Press(kEnter);  // the coupling kind
  console.PressExtended(kDown);
  console.Press(kEnter);  // spacer
  console.Press(kEnter);  // the spacer length stays 0: D1
  console.Press(kEnter);  // the speed
  console.Press(kEnter);  // acceptable
  const std::string shown = Run(SpeedToleranceWindow, 20, 8, 66);
  EXPECT_EQ(shown, R"(╔══════════════════════ Tolerances by Speed ═════════════════════╗
║                                                                ║
║  Running Speed [RPM]  1800                                     ║
║  Coupling             Spacer                                   ║
║  Suggested spacer tolerances of the 1800 RPM row:              ║
║  Spacer Length [in]      0.00 (0: D1)                          ║
║                      Per inch of spacer [mil/in]               ║
║    Acceptable           1.00                                   ║
║    Excellent            0.60                                   ║
║                                                                ║
║  Spacer: flex planes further apart than their diameter.        ║
║  Judged by the angle at each flex plane: half a dial over L.   ║
║                                                                ║
║  Flex-plane limit set to the acceptable figure: 1.00 mil/in.   ║
║  Flex-Plane Angles [mil/in], limit 1.00:                       ║
║                      Stationary  Moveable  Verdict             ║
║    Vertical               0.700     0.500  ACCEPTABLE          ║
║    Horizontal            -0.100    -0.100  ACCEPTABLE          ║
║                                                                ║
╚════════════════════ Press [ESC] to Continue ═══════════════════╝)");
  EXPECT_EQ(job.couplingKind, 1);
  EXPECT_EQ(NearestDouble(job.spacerAngleTolerance), 1.0);
  EXPECT_EQ(NearestDouble(job.offsetTolerance), 0);  // the F3 tolerances are left as they were
}

TEST_F(WorkshopToolTest, ASpacerCouplingInAMillimetreJob) {
  AlignmentJob& job = program.state.job;
  SetExampleJob(job);
  SetMetricExampleGeometry(job);
  job.couplingKind = 1;
  job.spacerLength = "200";
  ComputePass(program.state.job);
  console.Type("1500");
  console.Press(kEnter);
  console.PressExtended(kDown);
  console.Press(kEnter);  // excellent: 0.07
  const std::string shown = Run(SpeedToleranceWindow, 20, 8, 66);
  for (const char* line : {"Suggested spacer tolerances of the 1500 RPM row:", "Spacer Length [mm]    200.0",
                           "Per 100 mm of spacer [mm/100mm]", "Acceptable           0.12",
                           "Flex-Plane Angles [mm/100mm], limit 0.07:",
                           "Vertical               0.035     0.025  ACCEPTABLE"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in:\n" << shown;
  EXPECT_EQ(NearestDouble(job.spacerAngleTolerance), 0.07);
}

// A check, a correction and a second check of the same pass: the first is kept as found;
// a third check keeps it, and a new pass starts again.
TEST_F(WorkshopToolTest, SoftFootKeepsThePassesFirstCheckAsFound) {
  AlignmentJob& job = program.state.job;
  job.units = JobUnits::mm;
  console.PressExtended(kDown);
  console.PressExtended(kDown);
  Type("0.08");
  Run(SoftFootWindow, 12, 11, 60);
  EXPECT_EQ(job.softFootChecks, 1);
  EXPECT_EQ(job.softFootFound, TypedOf(std::array<std::string, 4>{}));  // one check: the readings alone

  Run(SoftFootWindow, 12, 11, 60);  // looked at, nothing changed: no check
  EXPECT_EQ(job.softFootChecks, 1);

  console.PressExtended(kDown);
  console.PressExtended(kDown);
  Type("\b\b\b\b0.01");
  Run(SoftFootWindow, 12, 11, 60);
  EXPECT_EQ(job.softFootChecks, 2);
  EXPECT_EQ(job.softFootFound[rearLeft], "0.08");
  EXPECT_EQ(job.softFootReading[rearLeft], "0.01");

  console.PressExtended(kDown);
  console.PressExtended(kDown);
  Type("\b\b\b\b0");
  const std::string third = Run(SoftFootWindow, 12, 11, 60);
  EXPECT_NE(third.find("As found: Rear Left 0.08 SOFT FOOT (shim 0.08); worst "), std::string::npos) << third;
  EXPECT_EQ(job.softFootFound[rearLeft], "0.08");  // still the first
  EXPECT_EQ(job.softFootReading[rearLeft], "0");

  job.softFootChecks = 0;  // as a new pass leaves it
  console.PressExtended(kDown);
  console.PressExtended(kDown);
  Type("\b0.02");
  Run(SoftFootWindow, 12, 11, 60);
  EXPECT_EQ(job.softFootChecks, 1);
  EXPECT_EQ(job.softFootFound, TypedOf(std::array<std::string, 4>{}));
}

TEST_F(WorkshopToolTest, F1ShowsEachToolsHelp) {
  const std::pair<void (*)(Program&), const char*> tools[] = {
      {ThermalGrowthWindow, " Thermal Growth Help "}, {MissingReadingWindow, " Missing Reading Help "}};
  for (const auto& [window, caption] : tools) {
    SCOPED_TRACE(caption);
    console.PressExtended(kF1);
    std::string help;
    console.onExhausted = [&] {
      help = Row(5);
      ScriptedConsole& scripted = console;
      scripted.onExhausted = nullptr;
      scripted.Press(' ');
      scripted.Press(kEsc);
    };
    const ScreenState before = ScreenState::Capture();
    window(program);
    EXPECT_NE(help.find(caption), std::string::npos) << help;
    EXPECT_EQ(ScreenState::Capture(), before);
  }
}

}  // namespace
}  // namespace korva::test
