// The actual and the desired readings screens share the dial diagram and the field loop.
#include <gtest/gtest.h>

#include "forms/actual_readings_screen.h"
#include "forms/desired_readings_screen.h"
#include "forms_fixture.h"

namespace korva::test {
namespace {

class ReadingsScreensTest : public FormsTest {};

const std::uint8_t kForm = MakeAttr(7, 1);
// Foreground and background are those of kForm swapped round: blue on light grey instead of light
// grey on blue.
const std::uint8_t kEdit = MakeAttr(1, 7);

TEST_F(ReadingsScreensTest, ActualReadingsShowTheDialsWithThePresentTexts) {
  DialTable<TypedNumber>& texts = program.state.job.actualReading;
  texts[stationary][top] = "0";
  texts[stationary][right] = "-2.5";
  texts[stationary][bottom] = "-5";
  texts[moveable][left] = "12345";
  std::string picture;
  Run(ActualReadingsScreen, {[&] {
        picture = Picture(5, 1, 20, 80);
        EXPECT_EQ(program.state.help, HelpContext::kActualReadings);
        EXPECT_EQ(SoftKeyLine(), kUnlabelledSoftKeyLine);
        EXPECT_EQ(AttrAt(5, 28), MakeAttr(15, 1));
        EXPECT_EQ(AttrAt(19, 35), MakeAttr(15, 1));
        EXPECT_EQ(AttrAt(24, 29), MakeAttr(31, 1));
        EXPECT_EQ(Attrs(7, 16, 1, 7, {{kForm, '.'}, {kEdit, 'e'}}), ".eeeee.");
        EXPECT_EQ(AttrAt(12, 32), kForm);  // the texts not being edited: form colours
        EXPECT_EQ(Screen().cursorRow, 7);
        EXPECT_EQ(Screen().cursorCol, 18);
      }});
  EXPECT_EQ(picture, R"(╔══════════════════════════ Actual Indicator Readings ═════════════════════════╗
║              ┌─────┐                                ┌─────┐                  ║
║              │0    │                                │     │                  ║
║              └─────┘                                └─────┘                  ║
║                Top                                    Top                    ║
║                ----                                   ----                   ║
║ ┌─────┐      /      \       ┌─────┐    ┌─────┐      /      \       ┌─────┐   ║
║ │     │Left |  STAT  | Right│-2.5 │    │12345│Left |  MOVE  | Right│     │   ║
║ └─────┘      \      /       └─────┘    └─────┘      \      /       └─────┘   ║
║                ----                                   ----                   ║
║               Bottom                                 Bottom                  ║
║              ┌─────┐                                ┌─────┐                  ║
║              │-5   │                                │     │                  ║
║              └─────┘                                └─────┘                  ║
╔═════════════════════════════════ Help Window ════════════════════════════════╗
║  Enter dial indicator readings in [mils] = [in/1000].  Typically each dial   ║
║  indicator is zeroed at the top position.  The sum of the top & bottom       ║
║  readings should equal the sum of the left & right readings.                 ║
║                                                                              ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
}

TEST_F(ReadingsScreensTest, DesiredReadingsDifferOnlyInCaptionHelpAndTexts) {
  program.state.job.actualReading[moveable][top] = "9";  // not shown on the desired screen
  program.state.job.desiredReading[moveable][right] = "3";
  std::string dials;
  Run(ActualReadingsScreen, {[&] { dials = Picture(6, 1, 13, 80); }});
  dials.replace(dials.find("│9    │"), std::string("│9    │").size(), "│     │");
  dials.replace(dials.find("Right│     │   ║"), std::string("Right│     │").size(), "Right│3    │");
  SetSoftKeyLine(false);  // and row 25 blank, so that the line shows only if this screen draws it
  FillBox(25, 1, 1, 80, 0, MakeAttr(7, 1));
  std::string caption;
  std::string desiredDials;
  std::string help;
  Run(DesiredReadingsScreen, {[&] {
        caption = Picture(5, 1, 1, 80);
        desiredDials = Picture(6, 1, 13, 80);
        help = Picture(19, 1, 6, 80);
        EXPECT_EQ(program.state.help, HelpContext::kDesiredReadings);
        EXPECT_EQ(SoftKeyLine(), kUnlabelledSoftKeyLine);
      }});
  EXPECT_EQ(caption, "╔═════════════════════════ Desired Indicator Readings ═════════════════════════╗");
  EXPECT_EQ(desiredDials, dials);
  EXPECT_EQ(help, R"(╔═════════════════════════════════ Help Window ════════════════════════════════╗
║  Enter DESIRED dial indicator readings in [mils] = [in/1000].  This screen   ║
║  is used to allow intentional misalignment to allow for thermal growth, etc. ║
║  The sum of the top & bottom readings should equal the sum of the left and   ║
║  right readings.                                                             ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
}

// A millimetre job's help lines name the unit and run the width of the window, as the inch
// job's do.
TEST_F(ReadingsScreensTest, MillimetreHelpLinesAreFlowedToTheWindow) {
  program.state.job.units = JobUnits::mm;
  std::string desired;
  std::string actual;
  Run(DesiredReadingsScreen, {[&] { desired = Picture(19, 1, 6, 80); }});
  Run(ActualReadingsScreen, {[&] { actual = Picture(19, 1, 6, 80); }});
  EXPECT_EQ(desired, R"(╔═════════════════════════════════ Help Window ════════════════════════════════╗
║  Enter DESIRED dial indicator readings in [mm].  This screen is used to      ║
║  allow intentional misalignment to allow for thermal growth, etc.  The sum   ║
║  of the top & bottom readings should equal the sum of the left and right     ║
║  readings.                                                                   ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
  EXPECT_EQ(actual, R"(╔═════════════════════════════════ Help Window ════════════════════════════════╗
║  Enter dial indicator readings in [mm].  Typically each dial indicator is    ║
║  zeroed at the top position.  The sum of the top & bottom readings should    ║
║  equal the sum of the left & right readings.                                 ║
║                                                                              ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
}

TEST_F(ReadingsScreensTest, FieldOrderWrapsAndSideArrowsJumpToTheOtherDial) {
  struct Field {
    Shaft shaft;
    DialPosition position;
    int row;
    int col;
  };
  const Field fields[] = {
      {stationary, top, 7, 17}, {stationary, right, 12, 32}, {stationary, bottom, 17, 17}, {stationary, left, 12, 4},
      {moveable, top, 7, 56},   {moveable, right, 12, 71},   {moveable, bottom, 17, 56},   {moveable, left, 12, 43},
  };
  constexpr std::uint8_t kEnterKey = 13;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> moves;  // scan codes, or 13 for Enter
    int field;
  };
  const std::uint8_t U = kScanUp, D = kScanDown, L = kScanLeft, R = kScanRight;
  const Case cases[] = {
      {"first", {}, 1},
      {"down", {D}, 2},
      {"down twice", {D, D}, 3},
      {"down three times", {D, D, D}, 4},
      {"down from STAT to MOVE", {D, D, D, D}, 5},
      {"up three times", {U, U, U}, 6},
      {"up twice", {U, U}, 7},
      {"up from the first", {U}, 8},
      {"down from the last", {D, D, D, D, D, D, D, D}, 1},
      {"enter never leaves", {kEnterKey, kEnterKey, kEnterKey, kEnterKey, kEnterKey, kEnterKey, kEnterKey,
                              kEnterKey, kEnterKey},
       2},
      {"right on STAT left", {D, D, D, R}, 8},
      {"left on STAT left", {D, D, D, L}, 8},
      {"right on MOVE top", {D, D, D, D, R}, 1},
      {"left on MOVE top", {D, D, D, D, L}, 1},
      {"there and back", {D, D, R, L}, 3},
  };
  struct ReadingsScreen {
    const char* name;
    void (*run)(Program&);
    DialTable<TypedNumber> AlignmentJob::*texts;
  };
  const ReadingsScreen screens[] = {
      {"actual", ActualReadingsScreen, &AlignmentJob::actualReading},
      {"desired", DesiredReadingsScreen, &AlignmentJob::desiredReading},
  };
  for (const ReadingsScreen& screen : screens) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen.name) + ": " + c.name);
      program.state.job = AlignmentJob{};
      for (std::uint8_t m : c.moves) {
        if (m == kEnterKey) {
          Enter();
        } else {
          console.PressExtended(m);
        }
      }
      Type("X");
      const Field& expected = fields[c.field - 1];
      Run(screen.run, {[&] { EXPECT_EQ(CharAt(expected.row, expected.col), 'X'); }});
      for (int n = 1; n <= 8; ++n) {
        const Field& f = fields[n - 1];
        EXPECT_EQ((program.state.job.*screen.texts)[f.shaft][f.position], n == c.field ? "X" : "") << "field " << n;
      }
    }
  }
}

TEST_F(ReadingsScreensTest, TextsAreTakenAsTypedUpToFiveCharacters) {
  program.state.job.actualReading[stationary][bottom] = "old";
  Type("-2.5");
  Down();
  Type("1a2b3c");  // the sixth beeps
  Run(ActualReadingsScreen);
  const DialTable<TypedNumber>& texts = program.state.job.actualReading;
  EXPECT_EQ(texts[stationary][top], "-2.5");
  EXPECT_EQ(texts[stationary][right], "1a2b3");  // kept on Esc
  EXPECT_EQ(texts[stationary][bottom], "old");   // never visited
  EXPECT_EQ(console.beeps, 1);
}

}  // namespace
}  // namespace korva::test
