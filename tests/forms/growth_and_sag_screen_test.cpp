#include "forms/growth_and_sag_screen.h"

#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "support/exact_values.h"

namespace korva::test {
namespace {

class GrowthAndSagScreenTest : public FormsTest {};

// Blue on light grey, foreground first: the colours that tell the field being edited from the rest
// of the form.
const std::uint8_t kEdit = MakeAttr(1, 7);

TEST_F(GrowthAndSagScreenTest, ShowsTheTextsTheDrawingAndTheSagHelp) {
  program.state.job.bracketSag = "2.5";
  program.state.job.frontFootOffset = "10";
  std::string picture;
  Run(GrowthAndSagScreen, {[&] {
        picture = Picture(5, 1, 20, 80);
        EXPECT_EQ(program.state.help, HelpContext::kGrowthAndSag);
        EXPECT_EQ(SoftKeyLine(), kUnlabelledSoftKeyLine);
        EXPECT_EQ(AttrAt(5, 6), MakeAttr(15, 1));
        EXPECT_EQ(AttrAt(12, 14), MakeAttr(31, 1));
        for (int col = 30; col <= 35; ++col) EXPECT_EQ(AttrAt(7, col), kEdit) << col;
        EXPECT_EQ(Screen().cursorRow, 7);
        EXPECT_EQ(Screen().cursorCol, 33);
      }});
  EXPECT_EQ(picture, R"(╔════ Desired Growth and Measured Bracket Sag ═══╗╔════════ Help Window ═══════╗
║                                                ║║ Enter the total indicator  ║
║ Bracket Sag [mils]         2.5                 ║║ sag measured in mils       ║
║ Front Foot Vert Offset     10                  ║║ [1/1000 inch].  Total      ║
║ Rear Foot Vert Offset                          ║║ indicator sag is equal to  ║
║                                                ║║ twice true sag.            ║
║                                                ║║                            ║
╚════════════ Press [ESC] to Continue ═══════════╝╚════════════════════════════╝
┌──────────────────────────────────────────────────────────────────────────────┐
│                                                                              │
│                                              ┌─────────────────┐             │
│             ┌───────────────────┐        █   │                 │             │
│             │   Stationary      │   █    █───┤   Moveable      │             │
│             │   Equipment       ├───█    █───┤   Equipment     │             │
│             │ (Hot Pump, etc)   ├───█    █   │                 │             │
│             │                   │   █        └─┬─┬─────────┬─┬─┘             │
│             └─┬─┬───────────┬─┬─┘              └─┘         └─┘               │
│               └─┘           └─┘                /\           /\               │
│                                                (+)          (+)              │
└──────────────────────────────────────────────────────────────────────────────┘)");
}

TEST_F(GrowthAndSagScreenTest, HelpIsBlankedAndRewrittenForEachField) {
  // The leading empty line stands for screen row 6, where the sag help has its first line, so the
  // comparison fails if that line is not erased.
  const std::string offsetHelp = R"(
Enter Moveable equipment
desired %s foot offset
to account for thermal
growth, etc., in mils.)";
  auto help = [&](const char* foot) {
    std::string text = offsetHelp;
    text.replace(text.find("%s"), 2, foot);
    return text;
  };
  // This Down is used before the first function runs, which therefore already sees field 2.
  Down();
  Run(GrowthAndSagScreen, {[&] {
                             EXPECT_EQ(Picture(6, 53, 5, 27), help("front"));
                             Down();
                           },
                           [&] {
                             EXPECT_EQ(Picture(6, 53, 5, 27), help("rear"));
                             Down();
                           },
                           [&] {
                             // The third Down wraps to field 1. Row 10 held the last line of the
                             // offset help and now holds the fifth line of the sag help.
                             EXPECT_EQ(Span(10, 53, 15), "twice true sag.");  // back on the sag
                           }});
}

// The offsets take a sign: a "-" is kept, never dropped. A text that is no number is kept as
// typed too, for the input checks to refuse.
TEST_F(GrowthAndSagScreenTest, OffsetsTakeASignAndEveryTextIsConvertedOnLeaving) {
  Type("2.5");
  Down();
  Type("-1.5");
  Down();
  Type("abc12");
  Run(GrowthAndSagScreen);
  const AlignmentJob& job = program.state.job;
  EXPECT_EQ(job.bracketSag, "2.5");
  EXPECT_EQ(job.frontFootOffset, "-1.5");
  EXPECT_EQ(job.rearFootOffset, "abc12");
  EXPECT_EQ(NearestDouble(job.bracketSag), 2.5);
  EXPECT_EQ(NearestDouble(job.frontFootOffset), -1.5);
  EXPECT_EQ(NearestDouble(job.rearFootOffset), 0);  // the field being edited when Esc came: no number
  EXPECT_EQ(console.beeps, 0);
}

// In a millimetre job the offsets take a point and a sign as well; the labels and help name
// millimetres.
TEST_F(GrowthAndSagScreenTest, MillimetreJobOffsetsTakeAPointAndASign) {
  program.state.job.units = JobUnits::mm;
  Type("0.05");
  Down();
  Type("-0.15");
  Down();
  Type("a1.2");
  std::string picture;
  Run(GrowthAndSagScreen, {[&] { picture = Picture(5, 1, 8, 80); }});
  const AlignmentJob& job = program.state.job;
  EXPECT_EQ(job.frontFootOffset, "-0.15");
  EXPECT_EQ(job.rearFootOffset, "a1.2");
  EXPECT_EQ(NearestDouble(job.frontFootOffset), -0.15);
  EXPECT_EQ(NearestDouble(job.rearFootOffset), 0);
  EXPECT_EQ(NearestDouble(job.bracketSag), 0.05);
  EXPECT_EQ(picture, R"(╔════ Desired Growth and Measured Bracket Sag ═══╗╔════════ Help Window ═══════╗
║                                                ║║                            ║
║ Bracket Sag [mm]           0.05                ║║ Enter Moveable equipment   ║
║ Front Foot Vert Offset     -0.15               ║║ desired rear foot offset   ║
║ Rear Foot Vert Offset      a1.2                ║║ to account for thermal     ║
║                                                ║║ growth, etc., in mm.       ║
║                                                ║║                            ║
╚════════════ Press [ESC] to Continue ═══════════╝╚════════════════════════════╝)");
}

TEST_F(GrowthAndSagScreenTest, SagOfLettersBecomesZeroAndSeventhCharacterBeeps) {
  program.state.job.bracketSag = "4";
  Type("\babcdefg");
  Run(GrowthAndSagScreen);
  EXPECT_EQ(program.state.job.bracketSag, "abcdef");
  EXPECT_EQ(NearestDouble(program.state.job.bracketSag), 0);
  EXPECT_EQ(console.beeps, 1);
}

TEST_F(GrowthAndSagScreenTest, FieldsWrapBothWaysAndSideArrowsDoNothing) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> moves;  // scan codes, or 13 for Enter
    int field;
  };
  const Case cases[] = {
      {"up from the sag", {kScanUp}, 3},
      {"down from the rear foot", {kScanDown, kScanDown, kScanDown}, 1},
      {"enter never leaves", {13, 13, 13, 13, 13}, 3},
      {"left and right", {kScanRight, kScanLeft}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    program.state.job = AlignmentJob{};
    for (std::uint8_t m : c.moves) {
      if (m == 13) {
        Enter();
      } else {
        console.PressExtended(m);
      }
    }
    Type("9");
    Run(GrowthAndSagScreen);
    const std::string texts[] = {program.state.job.bracketSag.text, program.state.job.frontFootOffset.text,
                                 program.state.job.rearFootOffset.text};
    for (int field = 1; field <= 3; ++field) EXPECT_EQ(texts[field - 1], field == c.field ? "9" : "") << field;
  }
}

// A sag is typed as the size of the sag test's reading; one below 0 is kept, with a line
// under the fields (bright white) while it stands. Keys and fields act as ever.
TEST_F(GrowthAndSagScreenTest, SagBelowZeroIsKeptWithANotice) {
  const std::string notice = "Sag below 0? Type its size, without the - (F1)";
  const std::string none(46, ' ');
  std::vector<std::string> rows;
  const auto look = [&] {
    rows.push_back(Span(11, 3, 46));
    EXPECT_EQ(AttrAt(11, 3), rows.back() == notice ? MakeAttr(15, 1) : MakeAttr(7, 1));
  };
  program.state.job.bracketSag = "-4";
  Down();
  Run(GrowthAndSagScreen, {[&] {
                             look();  // on the front offset, the sag kept from before
                             Up();
                             Backspace(2);
                             Type("4");
                             Down();
                           },
                           [&] {
                             look();  // corrected
                             Up();
                             Backspace();
                             Type("-0.5e1");
                             Enter();
                           },
                           [&] {
                             look();  // typed below 0 again, left with Enter
                             EXPECT_EQ(Screen().cursorRow, 8);
                           }});
  EXPECT_EQ(rows, (std::vector<std::string>{notice, none, notice}));
  EXPECT_EQ(program.state.job.bracketSag, "-0.5e1");
  EXPECT_EQ(NearestDouble(program.state.job.bracketSag), -5);
  EXPECT_EQ(console.beeps, 0);
  EXPECT_EQ(WindowLevel(), 0);
}

TEST_F(GrowthAndSagScreenTest, NoNoticeForASagThatIsNotBelowZero) {
  for (const char* sag : {"", "0", "-0", "2.5", "-x", "-4-"}) {
    SCOPED_TRACE(sag);
    program.state.job.bracketSag = TypedOf(sag);
    std::string row;
    Run(GrowthAndSagScreen, {[&] { row = Span(11, 3, 46); }});
    EXPECT_EQ(row, std::string(46, ' '));
  }
}

}  // namespace
}  // namespace korva::test
