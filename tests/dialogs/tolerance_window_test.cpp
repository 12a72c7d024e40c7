#include "dialogs/tolerance_window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/function_key_handler_fixture.h"

namespace korva::test {
namespace {

class ToleranceWindowTest : public HandlerTest {
 protected:
  // The first line of the help window: which field's help is showing.
  static std::string HelpStart(const WaitShot& shot) { return shot.Span(6, 53, 22) + "|" + shot.Span(7, 53, 19); }
  static constexpr const char* kOffsetHelp = "Enter allowable offset|misalignment in [mi";
  static constexpr const char* kAngularHelp = "                      |Enter the allowable";
};

TEST_F(ToleranceWindowTest, FirstOpeningShowsBothWindowsWithTheFirstFieldBeingEdited) {
  Play({"", "{Esc}"});
  ToleranceHandler(program);
  ASSERT_EQ(shots.size(), 1u);
  Screen() = shots[0].state.image;
  EXPECT_EQ(Picture(5, 1, 10, 80),
            "╔════════════ Allowable Misalignment ════════════╗╔════════ Help Window ═══════╗\n"
            "║                                                ║║ Enter allowable offset     ║\n"
            "║  Off-Set Tolerance [mils]      .00             ║║ misalignment in [mils].    ║\n"
            "║  Angular Tolerance [mil/in]   0.00             ║║ This value will be         ║\n"
            "║                                                ║║ compared with the actual   ║\n"
            "║                                                ║║ amount to determine if     ║\n"
            "║                                                ║║ additional movements are   ║\n"
            "║                                                ║║ required.                  ║\n"
            "║                                                ║║                            ║\n"
            "╚════════════ Press [ESC] to Continue ═══════════╝╚════════════════════════════╝");
  const std::map<std::uint8_t, char> legend{
      {MakeAttr(7, 1), '.'}, {MakeAttr(15, 1), 'w'}, {MakeAttr(31, 1), 'b'}, {MakeAttr(1, 7), 'e'}};
  EXPECT_EQ(Attrs(5, 1, 1, 80, legend), std::string(13, '.') + std::string(24, 'w') + std::string(22, '.') +
                                            std::string(13, 'w') + std::string(8, '.'));
  EXPECT_EQ(Attrs(7, 30, 2, 8, legend), "..eeeee.\n........");  // field 1 in the editing colours
  EXPECT_EQ(Attrs(14, 1, 1, 50, legend), std::string(13, '.') + std::string(25, 'b') + std::string(12, '.'));
  EXPECT_EQ(shots[0].state.image.cursorRow, 7);
  EXPECT_EQ(shots[0].state.image.cursorCol, 34);
}

TEST_F(ToleranceWindowTest, EditsBothValuesInPlaceAndEscKeepsWhatWasTyped) {
  PatternScreen();
  const ScreenState before = ScreenState::Capture();
  Play({"2{Enter}", "1.5", "{Esc}"});
  ToleranceHandler(program);
  EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), 2);
  EXPECT_EQ(NearestDouble(program.state.job.angularTolerance), 1.5);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(HelpStart(shots[0]), kAngularHelp);  // Enter went on to field 2
  EXPECT_EQ(shots[0].Span(7, 32, 5), " 2.00");
  EXPECT_EQ(shots[1].Span(8, 32, 5), " 1.50");
  // Both windows closed, the screen under them back (row 25 now has the soft-key line);
  // the window leaves context 1.
  EXPECT_TRUE(SameRows(Screen(), before.image, 1, 24));
  EXPECT_EQ(WindowLevel(), 0);
  EXPECT_EQ(program.state.help, HelpContext::kProjectInformation);
  EXPECT_EQ(SoftKeyLine(), kUnlabelledSoftKeyLine);
}

// Tolerances that a speed table row set keep its name until F3 changes them.
TEST_F(ToleranceWindowTest, ChangedTolerancesAreNoLongerTheSpeedTablesOwn) {
  const char* row = "1800 RPM row, short flexible coupling, acceptable figures";
  program.state.job.offsetTolerance = "3";
  program.state.job.angularTolerance = "0.5";
  program.state.job.toleranceSource = row;
  Play({"{Down}", "{Esc}"});  // looked at, not changed
  ToleranceHandler(program);
  EXPECT_EQ(program.state.job.toleranceSource, row);
  shots.clear();
  Play({"2", "{Esc}"});  // typed after the 3: 32
  ToleranceHandler(program);
  EXPECT_NE(NearestDouble(program.state.job.offsetTolerance), 3);
  EXPECT_EQ(program.state.job.toleranceSource, "");
}

TEST_F(ToleranceWindowTest, UpAndDownBothSwitchToTheOtherField) {
  Play({"{Down}", "{Down}", "{Up}", "{Up}", "{Esc}"});
  ToleranceHandler(program);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(HelpStart(shots[0]), kAngularHelp);
  EXPECT_EQ(HelpStart(shots[1]), kOffsetHelp);
  EXPECT_EQ(HelpStart(shots[2]), kAngularHelp);
  EXPECT_EQ(HelpStart(shots[3]), kOffsetHelp);
  EXPECT_EQ(shots[0].Span(13, 53, 14), "coupling span.");
  EXPECT_EQ(shots[0].state.image.cursorRow, 8);
}

// The angular tolerance's rule of thumb in each job's own units: 0.5 mils/in per inch of
// span is 0.197 mm/100mm per 100 mm, which the millimetre job gives as the round 0.2.
TEST_F(ToleranceWindowTest, AngularHelpInItsJobsUnits) {
  const auto angularHelp = [this](JobUnits units) {
    program.state.job.units = units;
    shots.clear();
    Play({"{Down}", "{Esc}"});
    ToleranceHandler(program);
    Screen() = shots.at(0).state.image;
    return Picture(5, 51, 10, 30);
  };
  EXPECT_EQ(angularHelp(JobUnits::inch), "╔════════ Help Window ═══════╗\n"
                                         "║                            ║\n"
                                         "║ Enter the allowable        ║\n"
                                         "║ angular misalignment in    ║\n"
                                         "║ [mil/in] slope.            ║\n"
                                         "║                            ║\n"
                                         "║ A good rule-of-thumb is    ║\n"
                                         "║ 0.5 mils/in per inch of    ║\n"
                                         "║ coupling span.             ║\n"
                                         "╚════════════════════════════╝");
  EXPECT_EQ(angularHelp(JobUnits::mm), "╔════════ Help Window ═══════╗\n"
                                       "║                            ║\n"
                                       "║ Enter the allowable        ║\n"
                                       "║ angular misalignment in    ║\n"
                                       "║ [mm/100mm] slope.          ║\n"
                                       "║                            ║\n"
                                       "║ A good rule-of-thumb is    ║\n"
                                       "║ 0.2 mm/100mm per 100 mm of ║\n"
                                       "║ coupling span.             ║\n"
                                       "╚════════════════════════════╝");
}

TEST_F(ToleranceWindowTest, ShowsTheValuesKeptFromBeforeAndTakesNoMoreThanTheFieldHolds) {
  program.state.job.offsetTolerance = "3.25";
  program.state.job.angularTolerance = "0.5";
  Play({"", "{Down}123.456{Esc}"});
  ToleranceHandler(program);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].Span(7, 32, 5), " 3.25");
  EXPECT_EQ(shots[0].Span(8, 32, 5), " 0.50");
  EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), 3.25);  // left with Down, unchanged
  EXPECT_EQ(NearestDouble(program.state.job.angularTolerance), 12.45);
}

}  // namespace
}  // namespace korva::test
