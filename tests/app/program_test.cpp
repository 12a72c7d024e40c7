// Start-up, the main cycle, the landing places of the transfers of control and the fault
// trap, driven through the whole program on a scripted console.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "job/fault.h"
#include "job/job.h"
#include "report/print_window.h"
#include "support/fake_printer.h"
#include "support/screen_fixture.h"
#include "validate/job_checks.h"

namespace korva::test {
namespace {

constexpr const char* kTitleLine = R"(╒══════════════════════════════════════════════════════════════════════════════╕
│                   KORVA:  Reverse Indicator Shaft Alignment                  │
│                              by Vosk Engineering                             │
╘══════════════════════════════════════════════════════════════════════════════╛)";

class ProgramTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
  }
  void TearDown() override {
    console.onExhausted = nullptr;
    ResetProgram(program);
    ScreenTest::TearDown();
  }

  FakePrinter printer;

  // Runs the program. Each time the script runs dry the driver looks at the screen that
  // waits and queues keys (or throws); when it queues nothing the program is left where
  // it waits. Returns the exit status, or -1 when the script ended it.
  int Run(std::function<void()> driver) {
    console.onExhausted = std::move(driver);
    try {
      return RunProgram(Printing(printer));
    } catch (const ScriptedConsole::ScriptExhausted&) {
      return -1;
    }
  }

  // The screen in use, as F1 would take it.
  HelpContext Shown() const { return program.state.help.screen; }

  // What waits for a key now. The title banner and the two windows have no help context
  // of their own, so they are told by their texts.
  enum class Waiting { banner, inputError, errorWindow, screen };
  static Waiting Now() {
    if (Span(8, 34, 13) == " Input Error ") return Waiting::inputError;
    if (Span(6, 12, 16) == "An Error of Type") return Waiting::errorWindow;
    if (WindowLevel() == 1 && Span(11, 25, 33) == "Reverse Indicator Shaft Alignment") return Waiting::banner;
    return Waiting::screen;
  }

  // The keys that take each screen forward with the example job's distances and
  // readings; no criterion is chosen, so the growth and sag screen comes, left empty.
  void NextKeys() {
    if (Now() != Waiting::screen) return Key();
    switch (Shown()) {
      case HelpContext::kEquipmentDimensions: return Type("10\r8\r20\x1b");
      case HelpContext::kActualReadings: return Type("0\r-6\r-10\r-4\r0\r8\r14\r6\x1b");
      case HelpContext::kVerticalResults:
      case HelpContext::kHorizontalResults: return Key();
      default: return Esc();
    }
  }

  void Key() { console.Press(' '); }
  void Esc() { console.Press(27); }
  void Type(const std::string& keys) { console.Type(keys); }

};

TEST_F(ProgramTest, StartUpShowsTheBannerThenArmsTheKeysAndShowsTheTitleLine) {
  int dry = 0;
  Run([&] {
    if (++dry == 1) {
      EXPECT_EQ(Now(), Waiting::banner);
      for (int key = 1; key <= 10; ++key) EXPECT_FALSE(FunctionKeyTrapped(key)) << key;
      return console.PressExtended(kScanF1);  // not trapped yet: an ordinary key that ends the banner
    }
    EXPECT_EQ(Shown(), HelpContext::kProjectInformation);
    EXPECT_EQ(Picture(1, 1, 4, 80), kTitleLine);
    EXPECT_EQ(AttrAt(2, 21), MakeAttr(15, 1));
    EXPECT_EQ(AttrAt(1, 1), MakeAttr(7, 4));
    EXPECT_EQ(Span(25, 1, 79), "1 HELP  2 CLR   3 TOL   4 VOSK  5 CALC  6 TOOLS 7       8       9       0 QUIT ");
    for (int key : {1, 2, 3, 4, 5, 6, 10}) EXPECT_TRUE(FunctionKeyTrapped(key)) << key;
    for (int key : {7, 8, 9}) EXPECT_FALSE(FunctionKeyTrapped(key)) << key;
  });
  EXPECT_EQ(dry, 2);
}

// The bare screen under every window is the start-up blue, so closing the last window
// gives back light grey on blue, also after the restart that follows a fault.
TEST_F(ProgramTest, TheBareScreenUnderTheWindowsIsLightGreyOnBlue) {
  int banners = 0;
  Run([&] {
    if (Now() == Waiting::errorWindow) return Key();
    ASSERT_EQ(Now(), Waiting::banner);
    CloseAllWindows();
    EXPECT_EQ(PrintAttr(), MakeAttr(7, 1));
    EXPECT_EQ(AttrAt(1, 1), MakeAttr(7, 1));
    if (++banners == 2) throw ScriptedConsole::ScriptExhausted{};
    throw ProgramFault(kFaultOverflow);
  });
  EXPECT_EQ(banners, 2);
}

// The screens in their fixed order, the criterion choosing between the desired readings
// and the growth and sag, the title line under them all, and a next pass that starts with
// the values of the last one.
TEST_F(ProgramTest, ScreensFollowInTheirOrderAndTheNextPassKeepsTheValues) {
  struct Case {
    const char* name;
    bool chooseDesiredReadings;  // Up to the criterion, Enter on its first choice
    HelpContext readingsScreen;  // help context of the screen after the dimensions
  };
  const Case cases[] = {{"no criterion chosen", false, HelpContext::kGrowthAndSag},
                       {"desired readings known", true, HelpContext::kDesiredReadings}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgram(program);
    std::vector<HelpContext> contexts;
    std::string companyShown;
    Run([&] {
      if (Now() == Waiting::banner) return Key();
      contexts.push_back(Shown());
      EXPECT_EQ(Picture(1, 1, 4, 80), kTitleLine) << static_cast<int>(Shown());
      if (contexts.size() == 7) {  // the project information screen again: stop here
        companyShown = Span(6, 24, 4);
        return;
      }
      if (Shown() == HelpContext::kProjectInformation && contexts.size() == 1) {
        Type("ACME");
        if (c.chooseDesiredReadings) {
          console.PressExtended(kScanUp);
          console.Press(13);
        }
      }
      if (Shown() == HelpContext::kVerticalResults || Shown() == HelpContext::kHorizontalResults) {
        EXPECT_TRUE(FunctionKeyTrapped(7));
      }
      NextKeys();
    });
    EXPECT_EQ(contexts, (std::vector<HelpContext>{HelpContext::kProjectInformation, HelpContext::kEquipmentDimensions,
                                                 c.readingsScreen, HelpContext::kActualReadings,
                                                 HelpContext::kVerticalResults, HelpContext::kHorizontalResults,
                                                 HelpContext::kProjectInformation}));
    EXPECT_EQ(companyShown, "ACME");
    EXPECT_EQ(NearestDouble(program.state.job.d1CouplingSpan), 10);
    EXPECT_EQ(program.state.job.actualReading[moveable][left], "6");
    // F7 is an ordinary key again, without its label.
    EXPECT_FALSE(FunctionKeyTrapped(7));
    EXPECT_EQ(Span(25, 49, 8), "7       ");
  }
}

TEST_F(ProgramTest, ExampleJobIsCheckedComputedAndShown) {
  std::vector<std::string> vertical;
  std::vector<std::string> horizontal;
  Run([&] {
    if (Now() == Waiting::screen && Shown() == HelpContext::kProjectInformation) {
      if (!horizontal.empty()) return;  // the next pass: stop
      program.state.job.offsetTolerance = "2";
      program.state.job.angularTolerance = "0.5";
    }
    if (Shown() == HelpContext::kVerticalResults) vertical = {Span(16, 48, 17), Span(20, 10, 5), Span(22, 10, 8), Span(22, 50, 14)};
    if (Shown() == HelpContext::kHorizontalResults) horizontal = {Span(17, 48, 17), Span(20, 10, 5), Span(22, 10, 8), Span(20, 50, 10)};
    NextKeys();
  });
  EXPECT_EQ(vertical, (std::vector<std::string>{"    9          13", "    6", " 0.00020", "NOT ACCEPTABLE"}));
  EXPECT_EQ(horizontal, (std::vector<std::string>{"   -1          -1", "   -1", " 0.00000", "ACCEPTABLE"}));
  // The checks passed, so the reading texts left empty now read "0".
  EXPECT_EQ(program.state.job.desiredReading[stationary][top], "0");
  EXPECT_EQ(program.state.job.actualReading[stationary][top], "0");
}

// Each failed check: the Input Error window with its message, then the dimensions screen
// of the same pass under the title line that stayed open.
TEST_F(ProgramTest, InputErrorsResumeAtTheDimensionsScreen) {
  struct Case {
    const char* dimensionKeys;
    const char* readingKeys;
    std::vector<std::string> message;  // rows 13 to 15, columns 16 to 63
  };
  const Case cases[] = {
      {"\x1b", "\x1b", {"               Invalid Dimensions               ",
                        "           Input values cannot be <= 0          ",
                        "                                                "}},
      {"10\r8\r20\x1b", "1000\x1b", {"              Readings out of Range             ",
                                     "                                                ",
                                     "                                                "}},
      {"10\r8\r20\x1b", "\r\r\r3\x1b", {"          Error with Indicator Readings         ",
                                        "         Sum of side readings must equal        ",
                                        "            sum of vertical readings.           "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message[0]);
    ResetProgram(program);
    console.beeps = 0;
    std::vector<std::string> message;
    int beeps = 0;
    bool resumed = false;
    Run([&] {
      switch (Now()) {
        case Waiting::inputError:
          message = {Span(13, 16, 48), Span(14, 16, 48), Span(15, 16, 48)};
          beeps = console.beeps;
          return Key();
        case Waiting::screen:
          if (!message.empty()) {
            resumed = true;
            EXPECT_EQ(Shown(), HelpContext::kEquipmentDimensions);
            EXPECT_EQ(Picture(1, 1, 4, 80), kTitleLine);
            EXPECT_EQ(WindowLevel(), 2);  // the title line and the dimensions screen
            return;
          }
          if (Shown() == HelpContext::kEquipmentDimensions) return Type(c.dimensionKeys);
          if (Shown() == HelpContext::kActualReadings) return Type(c.readingKeys);
          return NextKeys();
        default:
          return NextKeys();
      }
    });
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(resumed);
  }
}

// A fault anywhere after start-up: the error window with its number and place, every
// window closed, and the program from its title screen with an empty job.
TEST_F(ProgramTest, FaultsShowTheErrorWindowThenRestartWithAnEmptyJob) {
  struct Case {
    std::function<void()> raise;
    std::vector<std::string> shown;  // rows 6 and 7 from column 12, one blank after
  };
  const Case cases[] = {
      {[] { throw ProgramFault(kFaultDivisionByZero, 4321); },
       {"An Error of Type  11 ", "has occurred at address  4321 "}},
      {[] { throw std::bad_alloc(); }, {"An Error of Type  7 ", "has occurred at address  0 "}},
      {[] { throw std::out_of_range("index"); }, {"An Error of Type  51 ", "has occurred at address  0 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown[0]);
    ResetProgram(program);
    std::vector<std::string> shown;
    bool bannerAgain = false;
    bool emptyAgain = false;
    Run([&] {
      switch (Now()) {
        case Waiting::errorWindow:
          for (int i = 0; i < 2; ++i) {
            const int length = static_cast<int>(c.shown[static_cast<std::size_t>(i)].size());
            shown.push_back(Span(6 + i, 12, length));
          }
          return Key();
        case Waiting::banner:
          if (!shown.empty()) {
            bannerAgain = true;
            EXPECT_EQ(WindowLevel(), 1);
            EXPECT_EQ(program.state.job.company, "");
            EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), 0);
          }
          return Key();
        case Waiting::screen:
          if (!shown.empty()) {
            emptyAgain = Shown() == HelpContext::kProjectInformation && Span(6, 24, 4) == "    ";
            return;
          }
          if (Shown() == HelpContext::kProjectInformation) {
            program.state.job.offsetTolerance = "2";
            return Type("ACME\x1b");
          }
          if (Shown() == HelpContext::kActualReadings) c.raise();  // with the title line and two windows open
          return NextKeys();
        default:
          return NextKeys();
      }
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(bannerAgain);
    EXPECT_TRUE(emptyAgain);
  }
}

// The trap does not cover its own window: a second fault leaves the program.
TEST_F(ProgramTest, AFaultWhileTheErrorWindowIsUpLeavesTheProgram) {
  console.onExhausted = [&] {
    if (Now() == Waiting::errorWindow) throw ProgramFault(kFaultOverflow, 77);
    if (Now() == Waiting::screen) throw ProgramFault(kFaultDivisionByZero, 76);
    Key();
  };
  try {
    RunProgram(Printing(printer));
    ADD_FAILURE() << "RunProgram returned";
  } catch (const ProgramFault& fault) {
    EXPECT_EQ(fault.number(), kFaultOverflow);
  }
}

TEST_F(ProgramTest, QuitWithYesEndsOnABlueEmptyScreen) {
  const int status = Run([&] {
    if (Now() == Waiting::banner) return Key();
    console.PressExtended(kScanF10);
    Type("Y\r");
  });
  EXPECT_EQ(status, 0);
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col)
      ASSERT_EQ(console.lastShown.cells[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)],
                (ScreenCell{' ', MakeAttr(7, 1)}))
          << row << "," << col;
  EXPECT_EQ(PrintAttr(), MakeAttr(7, 1));
}

TEST_F(ProgramTest, ResetBringsEveryProgramWideValueBackToStartUp) {
  SetupFunctionKeys(Printing(printer));
  SetSoftKeyLine(true);
  InitScreenLibrary();
  OpenWindow(1, 1, 4, 80, MakeAttr(15, 1), MakeAttr(7, 4), 3, 0, 0, 0);
  SetPrintColours(4, 7, 2);
  program.state.job.company = "ACME";
  program.state.job.angularTolerance = "0.5";
  program.state.help = HelpContext::kVerticalResults;
  program.state.inputErrorLines[0] = "Invalid Dimensions";
  program.state.programName = "y";
  program.state.printConfirmed = 1;

  ResetProgram(program);
  EXPECT_EQ(program.state.job.company, "");
  EXPECT_EQ(NearestDouble(program.state.job.angularTolerance), 0);
  EXPECT_EQ(program.state.help, HelpContext::kNone);
  EXPECT_EQ(program.state.inputErrorLines[0], "");
  EXPECT_EQ(program.state.programName, "");
  EXPECT_EQ(WindowLevel(), 0);
  for (int key = 1; key <= 10; ++key) EXPECT_FALSE(FunctionKeyTrapped(key)) << key;
  // The soft-key line is off: a new label is not drawn. Switched on, the line shows none
  // of the labels given before the reset.
  const std::string row25 = Row(25);
  SetFunctionKeyLabel(6, " SIX");
  EXPECT_EQ(Row(25), row25);
  SetSoftKeyLine(true);
  EXPECT_EQ(SoftKeyLine(), "1       2       3       4       5       6 SIX   7       8       9       0      ");
  EXPECT_EQ(PrintAttr(), MakeAttr(7, 1));
  EXPECT_EQ(program.state.printConfirmed, 0);
}

// Transfers of control unwind to their landing places: after a thousand of them the
// program waits at the same depth of the stack, with the same windows and memory.
class RepeatedTransfersTest : public ProgramTest {
 protected:
  struct Sample {
    const void* stack = nullptr;
    int windows = 0;
    std::size_t heap = 0;
  };
  // Not inlined: the marker must stand in a frame of its own, the same for every caller.
  [[gnu::noinline]] static Sample Take() {
    volatile char marker = 0;
    return Sample{const_cast<const char*>(&marker), WindowLevel(), mallinfo2().uordblks};
  }
  void ExpectNothingGrew(const Sample& first, const Sample& last) {
    EXPECT_EQ(last.stack, first.stack);
    EXPECT_EQ(last.windows, first.windows);
    EXPECT_LE(last.heap, first.heap + 1024);  // a few blocks of slack for the allocator
  }
  static constexpr int kRepeats = 1000;
  static constexpr int kWarmUp = 10;
};

TEST_F(RepeatedTransfersTest, AThousandRestarts) {
  int restarts = 0;
  Sample first;
  Sample last;
  Run([&] {
    if (Now() == Waiting::banner || Now() == Waiting::errorWindow) return Key();
    if (restarts == kWarmUp) first = Take();
    if (restarts == kRepeats) {
      last = Take();
      return;
    }
    ++restarts;
    program.state.job.company = "ACME";  // some job to throw away
    throw ProgramFault(kFaultOverflow);  // the error window, then the restart
  });
  ASSERT_EQ(restarts, kRepeats);
  ExpectNothingGrew(first, last);
  EXPECT_EQ(program.state.job.company, "");
}

TEST_F(RepeatedTransfersTest, AThousandInputErrors) {
  int errors = 0;
  Sample first;
  Sample last;
  Run([&] {
    if (Now() != Waiting::screen) return Key();
    if (Shown() != HelpContext::kEquipmentDimensions) return Esc();
    // The dimensions screen, first of the pass or after an input error.
    if (errors == kWarmUp) first = Take();
    if (errors == kRepeats) {
      last = Take();
      return;
    }
    ++errors;
    Esc();  // D1 to D3 stay 0: the next check fails
  });
  ASSERT_EQ(errors, kRepeats);
  ExpectNothingGrew(first, last);
  EXPECT_EQ(console.beeps, 2 * kRepeats);
}

}  // namespace
}  // namespace korva::test
