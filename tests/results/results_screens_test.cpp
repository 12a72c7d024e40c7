// The vertical and the horizontal adjustments screens, drawn from the job's results.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/function_key_table.h"
#include "compute/compute_pass.h"
#include "dialogs/tolerance_window.h"
#include "input/function_keys.h"
#include "job/fault.h"
#include "job/job.h"
#include "job/shown_pass.h"
#include "job/text_to_number.h"
#include "results/horizontal_results_screen.h"
#include "results/vertical_results_screen.h"
#include "support/exact_values.h"
#include "support/example_job.h"
#include "support/screen_fixture.h"
#include "validate/job_checks.h"

namespace korva::test {
namespace {

class ResultsScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScreen();
    // Only the keys these screens arm, from the program's table: the soft-key line then
    // shows what the screens add.
    for (const FunctionKeyDefinition& row : kFunctionKeyTable)
      if (row.armed == KeyArming::kResultScreens) InstallFunctionKeys({&row, 1}, program);
  }
  void TearDown() override {
    console.onExhausted = nullptr;
    ScreenTest::TearDown();
  }

  // The example job: D1 10, D2 8, D3 20; STAT 0 -6 -10 -4, MOVE 0 8 14 6 (top, right,
  // bottom, left); tolerances 2 mils and 0.5 mils per inch.
  void ExampleJob() {
    AlignmentJob& job = program.state.job;
    SetExampleJob(job);
    job.offsetTolerance = "2";
    job.angularTolerance = "0.5";
    ComputePass(program.state.job);
  }

  // Runs screen on the results the job keeps; while it waits for its key, look() sees it,
  // then a key ends it.
  void Show(void (*screen)(Program&, const AlignmentResults&), const std::function<void()>& look) {
    console.onExhausted = [&] {
      look();
      console.Press(' ');
      console.onExhausted = nullptr;
    };
    screen(program, program.state.job.results);
  }
};

const std::uint8_t kPlain = MakeAttr(7, 1);

TEST_F(ResultsScreensTest, VerticalScreenOfTheExampleJob) {
  ExampleJob();
  PatternScreen();
  const ScreenImage before = Screen();
  std::string picture;
  std::string softKeys;
  Show(VerticalResultsScreen, [&] {
    picture = Picture(5, 1, 20, 80);
    softKeys = Span(25, 1, 79);
    EXPECT_EQ(program.state.help, HelpContext::kVerticalResults);
    EXPECT_TRUE(FunctionKeyTrapped(7));
    EXPECT_EQ(AttrAt(5, 30), MakeAttr(15, 1));   // caption
    EXPECT_EQ(AttrAt(24, 30), MakeAttr(31, 1));  // way out, blinking
    EXPECT_EQ(Attrs(14, 51, 5, 3, {{kPlain, '.'}}), "...\n...\n...\n...\n...");
    EXPECT_EQ(AttrAt(22, 50), kPlain);
  });
  EXPECT_EQ(picture, R"(╔════════════════════════════ Vertical Adjustments ════════════════════════════╗
║                                                                              ║
║              ┌───────────────────┐           ┌─────────────────┐             ║
║              │                   │   █   █   │                 │             ║
║              │   Stationary      ├───█   █───┤    Moveable     │             ║
║              │   Equipment       ├───█   █───┤    Equipment    │             ║
║              │                   │   █   █   │                 │             ║
║              └─┬─┬───────────┬─┬─┘           └─┬─┬─────────┬─┬─┘             ║
║                └─┘           └─┘               └─┘         └─┘               ║
║                                                 /\          /\               ║
║                                                 /\          /\               ║
║                                                  9          13               ║
║                                                 ADD         ADD              ║
║                                                SHIMS       SHIMS             ║
║    Shaft End Misalignment [mils]                                             ║
║            6                                                                 ║
║    Shaft Misalignment Slope [in/in]                                          ║
║         0.00020                                NOT ACCEPTABLE                ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)");
  EXPECT_EQ(softKeys, "1       2       3       4       5       6       7 PRINT 8       9       0      ");
  // The window is gone; F7 stays armed for the horizontal screen.
  EXPECT_EQ(WindowLevel(), 0);
  for (int row = 1; row <= 24; ++row)
    for (int col = 1; col <= 80; ++col)
      ASSERT_EQ(CellAt(row, col), before.cells[static_cast<std::size_t>((row - 1) * 80 + col - 1)])
          << row << "," << col;
  EXPECT_TRUE(FunctionKeyTrapped(7));
  EXPECT_EQ(Span(25, 49, 8), "7 PRINT ");  // the line is on: a cleared label would show here
}

TEST_F(ResultsScreensTest, HorizontalScreenOfTheExampleJobThenF7Disarmed) {
  ExampleJob();
  std::string picture;
  std::string softKeys;
  Show(HorizontalResultsScreen, [&] {
    picture = Picture(5, 1, 20, 80);
    softKeys = Span(25, 1, 79);
    EXPECT_EQ(program.state.help, HelpContext::kHorizontalResults);
    EXPECT_TRUE(FunctionKeyTrapped(7));
  });
  EXPECT_EQ(picture, R"(╔═══════════════════════════ Horizontal Adjustments ═══════════════════════════╗
║                                                                              ║
║                ┌─┐           ┌─┐               ┌─┐         ┌─┐               ║
║              ┌─┴─┴───────────┴─┴─┐           ┌─┴─┴─────────┴─┴─┐             ║
║              │                   │   █   █   │                 │             ║
║              │   Stationary      ├───█   █───┤    Moveable     │             ║
║              │   Equipment       ├───█   █───┤    Equipment    │             ║
║              │                   │   █   █   │                 │             ║
║              └─┬─┬───────────┬─┬─┘           └─┬─┬─────────┬─┬─┘             ║
║                └─┘           └─┘               └─┘         └─┘               ║
║                                                 \/          \/               ║
║                                                 \/          \/               ║
║                                                 -1          -1               ║
║                                                                              ║
║    Shaft End Misalignment [mils]                                             ║
║           -1                                   ACCEPTABLE                    ║
║    Shaft Misalignment Slope [in/in]                                          ║
║         0.00000                                                              ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)");
  EXPECT_EQ(softKeys, "1       2       3       4       5       6       7 PRINT 8       9       0      ");
  EXPECT_EQ(WindowLevel(), 0);
  EXPECT_FALSE(FunctionKeyTrapped(7));
  EXPECT_EQ(Span(25, 49, 8), "7       ");  // the line redrawn without the label
}

// Under each moveable foot: the decision uses the unrounded move, the amount is rounded.
TEST_F(ResultsScreensTest, ArrowsAmountsAndWordsUnderTheFeet) {
  struct Case {
    double move;
    const char* arrows;
    const char* amount;  // columns 48 to 52 (more when too wide)
    const char* word;    // row 17 from column 49
  };
  const Case cases[] = {
      {0, "\\/", "    0", "REMOVE"},
      {0.4, "/\\", "    0", "  ADD "},
      {-0.4, "\\/", "    0", "REMOVE"},
      {-12.6, "\\/", "  -13", "REMOVE"},
      {123456.7, "/\\", "%123457", "  ADD "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    AlignmentJob& job = program.state.job;
    job.results.vertical.frontFootMove = job.results.vertical.rearFootMove = Result(c.move);
    job.results.horizontal.frontFootMove = job.results.horizontal.rearFootMove = Result(c.move);
    const int width = static_cast<int>(std::string(c.amount).size());
    Show(VerticalResultsScreen, [&] {
      for (int col : {51, 63}) {
        EXPECT_EQ(Span(14, col, 2), c.arrows);
        EXPECT_EQ(Span(15, col, 2), c.arrows);
        EXPECT_EQ(Span(17, col - 2, 6), c.word);
        EXPECT_EQ(Span(18, col - 1, 5), "SHIMS");
      }
      EXPECT_EQ(Span(16, 48, width), c.amount);
      EXPECT_EQ(Span(16, 60, width), c.amount);
    });
    Show(HorizontalResultsScreen, [&] {
      for (int col : {51, 63}) {
        EXPECT_EQ(Span(15, col, 2), c.arrows);
        EXPECT_EQ(Span(16, col, 2), c.arrows);
        EXPECT_EQ(Span(18, col - 2, 6), "      ");  // no words in this plane
      }
      EXPECT_EQ(Span(17, 48, width), c.amount);
      EXPECT_EQ(Span(17, 60, width), c.amount);
    });
  }
}

TEST_F(ResultsScreensTest, VerdictRowFollowsTheTolerances) {
  struct Case {
    double offset;
    double slope;
    double offsetTolerance;
    double angularTolerance;
    bool acceptable;
  };
  const Case cases[] = {
      {0, 0, 0, 0, true},             // everything 0
      {2, 0.0005, 2, 0.5, true},      // both on their bound
      {-2.01, 0, 2, 0.5, false},      // offset over
      {1, -0.00051, 2, 0.5, false},   // slope over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    AlignmentJob& job = program.state.job;
    job.results.vertical.shaftEndOffset = job.results.horizontal.shaftEndOffset = Result(c.offset);
    job.results.vertical.slope = job.results.horizontal.slope = Result(c.slope);
    job.offsetTolerance = TypedOf(c.offsetTolerance);
    job.angularTolerance = TypedOf(c.angularTolerance);
    for (auto screen : {VerticalResultsScreen, HorizontalResultsScreen}) {
      Show(screen, [&] {
        EXPECT_EQ(Span(20, 50, 14), c.acceptable ? "ACCEPTABLE    " : "              ");
        EXPECT_EQ(Span(22, 50, 14), c.acceptable ? "              " : "NOT ACCEPTABLE");
      });
    }
  }
}

// Jobs whose results are exactly 0 or exactly on the tolerance: the same steps in doubles
// give 2.2e-16 (up arrows, ADD) and 2.000000000000001 (NOT ACCEPTABLE).
TEST_F(ResultsScreensTest, ExactZeroMoveAndOffsetOnItsTolerance) {
  AlignmentJob& job = program.state.job;
  job.d1CouplingSpan = "3";
  job.d2HubToFrontFoot = "3";
  job.d3FootToFoot = "5";
  job.actualReading[stationary] = {"1", "0", "-2.8", "0"};
  job.actualReading[moveable] = {"-5.3", "0", "-3.4", "0"};
  ComputePass(program.state.job);
  Show(VerticalResultsScreen, [&] {
    EXPECT_EQ(Span(14, 51, 2), "\\/");
    EXPECT_EQ(Span(15, 51, 2), "\\/");
    EXPECT_EQ(Span(16, 48, 5), "    0");
    EXPECT_EQ(Span(17, 49, 6), "REMOVE");
  });

  job = AlignmentJob{};
  job.d1CouplingSpan = "5.5";
  job.d2HubToFrontFoot = "10.5";
  job.d3FootToFoot = "11";
  job.actualReading[stationary] = {"-0.9", "-8.3", "-7.7", "-0.3"};
  job.actualReading[moveable] = {"-2.9", "-2.3", "-1.7", "-2.3"};
  job.offsetTolerance = "2";
  job.angularTolerance = "50";
  ComputePass(program.state.job);
  Show(VerticalResultsScreen, [&] {
    EXPECT_EQ(Span(20, 10, 5), "    2");
    EXPECT_EQ(Span(20, 50, 14), "ACCEPTABLE    ");
    EXPECT_EQ(Span(22, 50, 14), "              ");
  });
}

// F3 over a result screen: when the tolerance window closes, the screen is as if drawn
// afresh with the new tolerances, so that it agrees with the printed page.
TEST_F(ResultsScreensTest, VerdictRedrawnWhenTheToleranceWindowCloses) {
  // The example job's verdicts are NOT ACCEPTABLE (vertical) and ACCEPTABLE (horizontal).
  struct Case {
    void (*screen)(Program&, const AlignmentResults&);
    const char* offsetKeys;  // typed over the offset tolerance of 2
    double offsetTolerance;
    bool acceptable;  // after
  };
  const Case cases[] = {
      {VerticalResultsScreen, "\b6", 6, true},       // 6 <= 6
      {HorizontalResultsScreen, "\b.5", 0.5, false},  // 1 > 0.5
  };
  SetFunctionKeyHandler(3, ToleranceHandler);
  SetFunctionKeyTrapping(3, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offsetTolerance);
    ExampleJob();
    std::string verdict;
    ScreenImage picture;
    console.PressExtended(kScanF1 + 2);
    console.Type(c.offsetKeys);
    console.Press(27);
    Show(c.screen, [&] {
      picture = Screen();
      verdict = Span(20, 50, 14) + "|" + Span(22, 50, 14);
    });
    EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), c.offsetTolerance);
    EXPECT_EQ(verdict, c.acceptable ? "ACCEPTABLE    |              " : "              |NOT ACCEPTABLE");

    ScreenImage fresh;
    Show(c.screen, [&] { fresh = Screen(); });
    for (int row = 5; row <= 24; ++row)
      for (int col = 1; col <= 80; ++col) {
        const auto cell = static_cast<std::size_t>((row - 1) * 80 + col - 1);
        ASSERT_EQ(picture.cells[cell], fresh.cells[cell]) << row << "," << col;
      }
  }
}

// A tool that sets the tolerances of the pass shown (Tolerances by Speed, 600 RPM's
// acceptable 9 mils and 1.5 mil/in) changes the verdict as F3 does: the menu returns the
// change and the screen shows it before its key. The foot lock, another tool, changes none.
TEST_F(ResultsScreensTest, VerdictRedrawnWhenAToolSetsTheTolerances) {
  InstallFunctionKeys(kFunctionKeyTable, program);
  ArmFunctionKeys(KeyArming::kResultScreens, true);
  ExampleJob();
  const ShownPassScope shown(program.state);
  std::string before;
  std::string after;
  console.PressExtended(kScanF1 + 5);  // F6, Tolerances by Speed
  console.PressExtended(kScanDown);
  console.Press(13);
  console.Type("600\r\r");  // the speed, then Enter on the acceptable figures
  console.Press(27);
  console.onExhausted = [&] {
    after = Span(20, 50, 14) + "|" + Span(22, 50, 14);
    console.PressExtended(kScanF1 + 5);  // F6, Foot Lock, left at once
    for (int i = 0; i < 2; ++i) console.PressExtended(kScanDown);
    console.Press(13);
    console.Press(27);
    console.onExhausted = [&] {
      before = Span(20, 50, 14) + "|" + Span(22, 50, 14);
      console.onExhausted = nullptr;
      console.Press(' ');
    };
  };
  VerticalResultsScreen(program, program.state.job.results);
  EXPECT_EQ(NearestDouble(JobInView(program.state).offsetTolerance), 9);
  EXPECT_EQ(after, "ACCEPTABLE    |              ");
  EXPECT_EQ(before, after);
}

// Jobs typed as texts whose exact answers the doubles of their texts or results get wrong:
// a sag of 2e-324 is 0 as a double, and a front move of exactly 0.499999999999999999974
// has 0.5 for its nearest double.
TEST_F(ResultsScreensTest, TypedTextsGiveTheirExactMovesDigitsAndVerdict) {
  struct Case {
    const char* name;
    int criterion;
    const char* sag;
    DialTable<std::string> readings;
    double tolerance;
    const char* verdict;  // rows 20 and 22 from column 50
  };
  const Case cases[] = {
      {"sag 2e-324", 1, "2e-324", {{{"0", "0", "0", "0"}, {"0", "0", "0", "0"}}}, 0,
       "              |NOT ACCEPTABLE"},
      {"front move a shade below a half", 2, "-2e-20", {{{"1", ".5", "0", ".5"}, {"0", ".5", "1", ".5"}}}, 2,
       "ACCEPTABLE    |              "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AlignmentJob& job = program.state.job;
    job = AlignmentJob{};
    job.alignmentCriteria = c.criterion;
    job.d1CouplingSpan = "10";
    job.d2HubToFrontFoot = "8";
    job.d3FootToFoot = "20";
    job.actualReading = TypedOf(c.readings);
    job.bracketSag = TypedOf(c.sag);
    job.offsetTolerance = job.angularTolerance = TypedOf(c.tolerance);
    ASSERT_EQ(CheckJob(program.state), ValidationOutcome::none);
    ComputePass(program.state.job);
    Show(VerticalResultsScreen, [&] {
      EXPECT_EQ(Span(14, 51, 2), "/\\");
      EXPECT_EQ(Span(16, 48, 5), "    0");
      EXPECT_EQ(Span(17, 51, 3), "ADD");
      EXPECT_EQ(Span(20, 50, 14) + "|" + Span(22, 50, 14), c.verdict);
    });
  }
}

// A transfer of control or a fault that passes through a result screen takes its window
// with it and leaves F7 disarmed, whichever of the two screens it was.
TEST_F(ResultsScreensTest, LeftByAnExceptionClosesTheWindowAndDisarmsF7) {
  for (auto screen : {VerticalResultsScreen, HorizontalResultsScreen}) {
    OpenWindow(1, 1, 4, 80, MakeAttr(15, 1), MakeAttr(7, 4), 3, 0, 0, 0);
    console.onExhausted = [] { throw ProgramExit{0}; };
    EXPECT_THROW(screen(program, program.state.job.results), ProgramExit);
    EXPECT_EQ(WindowLevel(), 1);
    EXPECT_FALSE(FunctionKeyTrapped(7));
    EXPECT_EQ(Span(25, 49, 8), "7       ");  // the label cleared, the line redrawn
    CloseWindow();
  }
}

}  // namespace
}  // namespace korva::test
