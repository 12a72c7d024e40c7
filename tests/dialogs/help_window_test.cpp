/*
 * Presses F1 at an ordinary key wait and checks the help window that the armed handler opens for
 * the current helpContext. A test sets helpContext first, then calls PressF1, which plays the
 * whole exchange and leaves the help screen in shots[0]. One test compares the full main help
 * picture, its colours and the restored screen. The parameterised test compares caption and text
 * for the other contexts through Body.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/function_key_handler_fixture.h"

namespace korva::test {
namespace {

class HelpHandlerTest : public HandlerTest {
 protected:
  // F1 pressed at a key wait over the pattern screen, "x" taken by the help window and
  // "y" by the wait; the screen of the help window is kept in shots[0].
  void PressF1() {
    // The handlers have to be armed before the wait starts, or F1 would not open the help window.
    // The function returns void because ASSERT_EQ needs that.
    ArmHandlers();
    // F1 is taken by the wait, and the group boundary makes the shot while the help window waits.
    // After that x closes the window and y ends the wait.
    Play({"{F1}", "xy"});
    const InputEvent e = NextKeyEvent(WaitKind::Boundary);
    // Getting y shows that neither F1 nor the key that closed the window leaked through to the
    // caller.
    EXPECT_EQ(e.ch, 'y');
    ASSERT_EQ(shots.size(), 1u);
  }
  // The help window's interior rows 6 to 23, trailing blanks removed.
  std::vector<std::string> Body() const {
    std::vector<std::string> rows;
    for (int row = 6; row <= 23; ++row) {
      // Columns 2 to 79, the 78 cells between the frame's sides.
      std::string text = shots[0].Span(row, 2, 78);
      // On a blank row find_last_not_of gives npos, and adding 1 wraps to 0, so the whole text is
      // erased and the row becomes an empty string.
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }
};

TEST_F(HelpHandlerTest, ShowsTheMainHelpOverTheScreenAndRestoresIt) {
  TheProgramState().helpContext = HelpContext::kProjectInformation;
  PatternScreen();
  LocateCursor(12, 30);
  // The pattern and the cursor at row 12, column 30 give the later comparison something
  // distinctive to find again; it covers the whole state, cursor included.
  const ScreenState before = ScreenState::Capture();
  PressF1();
  EXPECT_TRUE(ScreenState::Capture() == before);
  EXPECT_EQ(WindowLevel(), 0);
  // The help window is already closed, so its kept image is put back for Picture and Attrs, which
  // read the current screen.
  Screen() = shots[0].state.image;
  EXPECT_EQ(Picture(5, 1, 20, 80),
            "╔════════════════════════════ Main Menu Help Screen ═══════════════════════════╗\n"
            "║  Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to move between entry    ║\n"
            "║  fields.  After all entries are complete and correct, press [ESC] to         ║\n"
            "║  continue to next Input Screen.  The title information is not required.      ║\n"
            "║                                                                              ║\n"
            "║  Alignment Criteria:                                                         ║\n"
            "║    1 - Desired Reading:  Used if you know the desired final indicator        ║\n"
            "║        Readings.                                                             ║\n"
            "║    2 - Growth and Sag:  Used if you know the sag of the alignment bracket    ║\n"
            "║        and the desired offset of the moveable equipment, for growth etc.     ║\n"
            "║  Function Keys:                                                              ║\n"
            "║    Press [F1] for help.                                                      ║\n"
            "║    Press [F2] to clear input values.                                         ║\n"
            "║    Press [F3] to set or change the alignment tolerances.                     ║\n"
            "║    Press [F4] for information about Vosk Engineering.                        ║\n"
            "║    Press [F5] to use a four function calculator.                             ║\n"
            "║    Press [F7] to print report to Epson FX Std. printer.                      ║\n"
            "║    Press [F10] to exit program.                                              ║\n"
            "║                                                                              ║\n"
            "╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝");
  // Black on cyan throughout; the prompt blinks.
  const std::map<std::uint8_t, char> legend{{MakeAttr(0, 3), 'c'}, {MakeAttr(16, 3), 'b'}};
  EXPECT_EQ(Attrs(5, 1, 1, 80, legend), std::string(80, 'c'));
  EXPECT_EQ(Attrs(12, 1, 1, 80, legend), std::string(80, 'c'));
  // The prompt with its two blanks fills 27 cells from column 28. Foreground 16 in the legend is
  // black, 0, plus 16 for blinking.
  EXPECT_EQ(Attrs(24, 28, 1, 27, legend), std::string(27, 'b'));
}

struct HelpCase {
  HelpContext context;
  std::string caption;
  std::vector<std::string> body;  // window rows 1 to 18, trailing blanks removed
  friend void PrintTo(const HelpCase& c, std::ostream* os) { *os << "helpContext " << static_cast<int>(c.context); }
};

// Takes PressF1 and Body from the base, so a case supplies nothing but a context and the expected
// text.
class HelpByContextTest : public HelpHandlerTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpByContextTest, CaptionAndText) {
  TheProgramState().helpContext = GetParam().context;
  PressF1();
  const std::string& caption = GetParam().caption;
  // Centres the caption as the window does: " Help Screen " has 13 characters, 13 / 2 is 6, so it
  // starts at column 35.
  const int col = 41 - static_cast<int>(caption.size()) / 2;
  EXPECT_EQ(shots[0].Span(5, col, static_cast<int>(caption.size())), caption);
  // The cell to the left must already be frame, so a caption with extra characters in front fails.
  EXPECT_EQ(shots[0].Span(5, col - 1, 1), "═");
  std::vector<std::string> body = GetParam().body;
  // Padding with empty strings to all 18 interior rows makes the comparison demand blank rows
  // below the text as well.
  body.resize(18);
  EXPECT_EQ(Body(), body);
}

// The expected body of contexts that have their own caption but no text; after the resize it
// stands for 18 blank rows.
const std::vector<std::string> kNone;

// The values 8 and -1 are cast to HelpContext to check the fallback: both must give the same
// caption and message as kNone.
INSTANTIATE_TEST_SUITE_P(
    Contexts, HelpByContextTest,
    ::testing::Values(
        HelpCase{HelpContext::kNone, " Help Screen ", {"", std::string(25, ' ') + "No furthur help is available."}},
        HelpCase{HelpContext::kEquipmentDimensions,
                 " Dimensional Information Input Help ",
                 {"", "  Enter the measured dimensions, in inches, between the coupling hubs,",
                  "  between the hub of the moveable equipment hub and its front foot, and",
                  "  between the feet of the moveable equipment; D1, D2, and D3.", "  respectively."}},
        HelpCase{HelpContext::kDesiredReadings, " Desired Readings Input Help ", kNone}, HelpCase{HelpContext::kGrowthAndSag, " Sag and Offset Input Help ", kNone},
        HelpCase{HelpContext::kActualReadings, " Actual Readings Input Help ", kNone}, HelpCase{HelpContext::kVerticalResults, " Vertical Results Screen Help ", kNone},
        HelpCase{HelpContext::kHorizontalResults, " Horizontal Results Screen Help ", kNone},
        HelpCase{static_cast<HelpContext>(8), " Help Screen ", {"", std::string(25, ' ') + "No furthur help is available."}},
        HelpCase{static_cast<HelpContext>(-1), " Help Screen ", {"", std::string(25, ' ') + "No furthur help is available."}}));

}  // namespace
}  // namespace korva::test
