#include "forms/dimensions_screen.h"

#include <gtest/gtest.h>

#include "forms_fixture.h"

namespace korva::test {
namespace {

class DimensionsScreenTest : public FormsTest {};

const std::uint8_t kForm = MakeAttr(7, 1);
const std::uint8_t kEdit = MakeAttr(1, 7);

TEST_F(DimensionsScreenTest, FirstCallShowsTheDrawingAndZerosWithTheFirstFieldOpen) {
  std::string picture;
  Run(DimensionsScreen, {[&] {
        picture = Picture(5, 1, 20, 80);
        EXPECT_EQ(program.state.help, HelpContext::kEquipmentDimensions);
        EXPECT_EQ(SoftKeyLine(), kUnlabelledSoftKeyLine);
        EXPECT_EQ(AttrAt(5, 30), MakeAttr(15, 1));
        EXPECT_EQ(AttrAt(24, 29), MakeAttr(31, 1));
        // Field 1 open: blanks, the point and 00 in the editing colours, cursor on the point.
        EXPECT_EQ(Span(20, 40, 7), "    .00");
        for (int col = 40; col <= 46; ++col) EXPECT_EQ(AttrAt(20, col), kEdit) << col;
        EXPECT_EQ(AttrAt(21, 43), kForm);
        EXPECT_EQ(Screen().cursorRow, 20);
        EXPECT_EQ(Screen().cursorCol, 44);
      }});
  EXPECT_EQ(picture, R"(╔════════════════════════════ Equipment Dimensions ════════════════════════════╗
║                                                                              ║
║             ┌───────────────────┐            ┌─────────────────┐             ║
║             │                   │   █    █   │                 │             ║
║             │   Stationary      ├───█    █───┤   Moveable      │             ║
║             │   Equipment       ├───█    █───┤   Equipment     │             ║
║             │                   │   █    █   │                 │             ║
║             └─┬─┬───────────┬─┬─┘            └─┬─┬─────────┬─┬─┘             ║
║               └─┘           └─┘                └─┘         └─┘               ║
║                                     │    │                                   ║
║                                     │    │      │           │                ║
║                                     ├────┼──────┼───────────┤                ║
║                                       D1    D2       D3                      ║
║                                                                              ║
║   Measured Distances [in]                                                    ║
║       Coupling Span, D1                  .00   \  These inputs               ║
║       Front foot to rim, D2             0.00   |- cannot equal               ║
║       Between feet, D3                  0.00   /  zero!                      ║
║                                                                              ║
╚═══════════════════════════ Press [ESC] to Continue ══════════════════════════╝)");
}

TEST_F(DimensionsScreenTest, SecondPassShowsTheValuesWithTwoDecimals) {
  program.state.job.d1CouplingSpan = "12.5";
  program.state.job.d2HubToFrontFoot = "3";
  program.state.job.d3FootToFoot = "0.25";
  std::string picture;
  Run(DimensionsScreen, {[&] { picture = Picture(20, 40, 3, 7); }});
  EXPECT_EQ(picture, "  12.50\n   3.00\n   0.25");  // field 1 shows its value while edited too
}

TEST_F(DimensionsScreenTest, TypingTwelvePointFiveAndDownStoresItAndMovesOn) {
  Type("12.5");
  Down();
  Run(DimensionsScreen, {[&] {
        EXPECT_EQ(Span(20, 40, 7), "  12.50");
        EXPECT_EQ(AttrAt(20, 42), kForm);
        EXPECT_EQ(Screen().cursorRow, 21);
        EXPECT_EQ(Screen().cursorCol, 44);
        Type("7");
      }});
  EXPECT_EQ(NearestDouble(program.state.job.d1CouplingSpan), 12.5);
  EXPECT_EQ(NearestDouble(program.state.job.d2HubToFrontFoot), 7);  // Esc keeps what was typed
}

TEST_F(DimensionsScreenTest, FieldsWrapBothWaysAndOtherKeysDoNothing) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> moves;  // scan codes, or 13 for Enter
    int field;
  };
  const Case cases[] = {
      {"up from the first", {kScanUp}, 3},
      {"down from the last", {kScanDown, kScanDown, kScanDown}, 1},
      {"enter never leaves", {13, 13, 13, 13}, 2},
      {"up then down", {kScanUp, kScanUp, kScanDown}, 3},
      {"left, right, home, end", {kScanLeft, kScanRight, kScanHome, kScanEnd, kScanPgDn}, 1},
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
    Run(DimensionsScreen);
    const double values[] = {NearestDouble(program.state.job.d1CouplingSpan), NearestDouble(program.state.job.d2HubToFrontFoot),
                             NearestDouble(program.state.job.d3FootToFoot)};
    for (int field = 1; field <= 3; ++field) EXPECT_EQ(values[field - 1], field == c.field ? 9 : 0) << field;
  }
}

}  // namespace
}  // namespace korva::test
