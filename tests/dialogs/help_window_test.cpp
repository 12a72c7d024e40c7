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
    ArmHandlers();
    Play({"{F1}", "xy"});
    EXPECT_EQ(NextKey(WaitKind::Boundary), Key::Char('y'));
    ASSERT_EQ(shots.size(), 1u);
  }
  // The help window's interior rows 6 to 23, trailing blanks removed.
  std::vector<std::string> Body() const {
    std::vector<std::string> rows;
    for (int row = 6; row <= 23; ++row) {
      std::string text = shots[0].Span(row, 2, 78);
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }
};

TEST_F(HelpHandlerTest, ShowsTheMainHelpOverTheScreenAndRestoresIt) {
  program.state.help = HelpContext::kProjectInformation;
  PatternScreen();
  LocateCursor(12, 30);
  const ScreenState before = ScreenState::Capture();
  PressF1();
  EXPECT_TRUE(ScreenState::Capture() == before);
  EXPECT_EQ(WindowLevel(), 0);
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
  program.state.help = GetParam().context;
  PressF1();
  const std::string& caption = GetParam().caption;
  const int col = 41 - static_cast<int>(caption.size()) / 2;
  EXPECT_EQ(shots[0].Span(5, col, static_cast<int>(caption.size())), caption);
  EXPECT_EQ(shots[0].Span(5, col - 1, 1), "═");
  std::vector<std::string> body = GetParam().body;
  body.resize(18);
  EXPECT_EQ(Body(), body);
}

INSTANTIATE_TEST_SUITE_P(
    Contexts, HelpByContextTest,
    ::testing::Values(
        HelpCase{HelpContext::kNone, " Help Screen ", {"", std::string(25, ' ') + "No furthur help is available."}},
        HelpCase{HelpContext::kEquipmentDimensions,
                 " Dimensional Information Input Help ",
                 {"", "  Enter the measured dimensions, in inches, between the coupling hubs,",
                  "  between the hub of the moveable equipment hub and its front foot, and",
                  "  between the feet of the moveable equipment; D1, D2, and D3.", "  respectively."}},
        HelpCase{static_cast<HelpContext>(99), " Help Screen ", {"", std::string(25, ' ') + "No furthur help is available."}},
        HelpCase{static_cast<HelpContext>(-1), " Help Screen ", {"", std::string(25, ' ') + "No furthur help is available."}}));

// The procedure of the readings, growth and sag and result screens, in the job's units:
// the whole window, so that every line is seen to fit inside the frame.
struct HelpPicture {
  HelpContext context;
  JobUnits units;
  std::string picture;  // rows 5 to 24
  friend void PrintTo(const HelpPicture& c, std::ostream* os) {
    *os << "helpContext " << static_cast<int>(c.context) << ", " << UnitsOf(c.units).name;
  }
};

class HelpPictureTest : public HelpHandlerTest, public ::testing::WithParamInterface<HelpPicture> {};

TEST_P(HelpPictureTest, ShowsTheProcedureInItsJobsUnits) {
  program.state.help = GetParam().context;
  program.state.job.units = GetParam().units;
  PatternScreen();
  const ScreenState before = ScreenState::Capture();
  PressF1();
  EXPECT_TRUE(ScreenState::Capture() == before);
  EXPECT_EQ(WindowLevel(), 0);
  Screen() = shots[0].state.image;
  EXPECT_EQ(Picture(5, 1, 20, 80), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HelpPictureTest,
    ::testing::Values(
        // Full to its last row: the second FACE dial's paragraph took the spare lines.
        HelpPicture{HelpContext::kRimFaceReadings, JobUnits::inch, R"(╔═════════════════════════ Rim and Face Readings Help ═════════════════════════╗
║  One bracket clamped to the stationary shaft carries both dials:             ║
║    RIM   its plunger on the moveable hub's rim: it reads the moveable        ║
║          shaft's height and side offset at its plane.                        ║
║    FACE  its plunger on the moveable hub's face, pointing along the shafts   ║
║          at the moveable machine, its tip tracing a circle of the Face       ║
║          Diameter: it reads the angle between the shafts.                    ║
║  Zero both dials at Top, turn both shafts together, read Right, Bottom and   ║
║  Left in [mils]: + when the plunger goes in.  RIM Top - Bottom +: the        ║
║  moveable shaft sits high (by half); FACE Top - Bottom +: it rises to its    ║
║  feet.  Right - Left +: to the Right (from behind the moveable machine).     ║
║  The bracket sag (growth and sag screen) comes off the RIM dial's            ║
║  Top - Bottom only.  D2 runs from the RIM dial's plane, where the offset is  ║
║  judged, to the front foot; D3 on to the rear foot.                          ║
║  2nd FACE (optional): a face dial 180 degrees from FACE, zeroed with it at   ║
║  Top; each box: its reading with FACE at that position.  Used:               ║
║  (FACE - 2nd FACE) / 2, which cancels end float.  All empty: none.           ║
║  On each dial Top + Bottom must equal Left + Right within 2 mils, or the     ║
║  pass stops with an Input Error.                                             ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kDesiredReadings, JobUnits::inch, R"(╔═════════════════════════ Desired Readings Input Help ════════════════════════╗
║  The readings the dials should show when the machines stand as they must     ║
║  when cold, so that growth brings the shafts in line when hot.  The moves    ║
║  put the moveable machine where the dials would read them.                   ║
║                                                                              ║
║  Take them as the actual readings: the same STAT dial (plunger on the        ║
║  stationary hub) and MOVE dial (plunger on the moveable hub), zeroed at      ║
║  Top, + when the plunger goes in, Left and Right seen from behind the        ║
║  moveable machine, looking at the stationary one.  Leave the bracket sag     ║
║  out: the sag of the growth and sag screen is taken off the actual readings  ║
║  only, under this criterion too.                                             ║
║                                                                              ║
║  For a moveable shaft that must sit h higher than the stationary one at a    ║
║  dial, that dial's Top - Bottom is: STAT -2h, MOVE +2h.  For one h to the    ║
║  Right, Left - Right is: STAT +2h, MOVE -2h.                                 ║
║                                                                              ║
║  On each dial Top + Bottom must equal Left + Right within 2 mils, and each   ║
║  reading lie between -99 and 99 mils.                                        ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kDesiredReadings, JobUnits::mm, R"(╔═════════════════════════ Desired Readings Input Help ════════════════════════╗
║  The readings the dials should show when the machines stand as they must     ║
║  when cold, so that growth brings the shafts in line when hot.  The moves    ║
║  put the moveable machine where the dials would read them.                   ║
║                                                                              ║
║  Take them as the actual readings: the same STAT dial (plunger on the        ║
║  stationary hub) and MOVE dial (plunger on the moveable hub), zeroed at      ║
║  Top, + when the plunger goes in, Left and Right seen from behind the        ║
║  moveable machine, looking at the stationary one.  Leave the bracket sag     ║
║  out: the sag of the growth and sag screen is taken off the actual readings  ║
║  only, under this criterion too.                                             ║
║                                                                              ║
║  For a moveable shaft that must sit h higher than the stationary one at a    ║
║  dial, that dial's Top - Bottom is: STAT -2h, MOVE +2h.  For one h to the    ║
║  Right, Left - Right is: STAT +2h, MOVE -2h.                                 ║
║                                                                              ║
║  On each dial Top + Bottom must equal Left + Right within 0.05 mm, and each  ║
║  reading lie between -2.5 and 2.5 mm.                                        ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kGrowthAndSag, JobUnits::inch, R"(╔══════════════════════════ Sag and Offset Input Help ═════════════════════════╗
║  Bracket Sag: a dial's bracket bends under its weight.  Clamp the bracket    ║
║  and its dial to a stiff bar as they sit on the shafts, zero the dial at     ║
║  Top and turn the bar to Bottom: the dial reads minus the total indicator    ║
║  sag (twice the true sag), its plunger having come out.                      ║
║  Type the size of that reading, without its minus sign, in [mils].  It is    ║
║  taken off each dial's Top - Bottom, under every criterion.  A sag below 0   ║
║  is kept, with a notice under the fields.                                    ║
║                                                                              ║
║  Front and Rear Foot Vert Offset (Growth and Sag Known only): how much       ║
║  higher than the stationary machine's shaft line that foot of the moveable   ║
║  machine must sit when cold, in [mils]: the stationary machine's thermal     ║
║  rise minus the moveable machine's at that foot.                             ║
║  A positive offset raises the foot's target, as the (+) of the picture       ║
║  shows; type a - before it for a foot that must sit lower (a moveable        ║
║  machine that grows more).  Each offset is added to its foot's vertical      ║
║  move.                                                                       ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kGrowthAndSag, JobUnits::mm, R"(╔══════════════════════════ Sag and Offset Input Help ═════════════════════════╗
║  Bracket Sag: a dial's bracket bends under its weight.  Clamp the bracket    ║
║  and its dial to a stiff bar as they sit on the shafts, zero the dial at     ║
║  Top and turn the bar to Bottom: the dial reads minus the total indicator    ║
║  sag (twice the true sag), its plunger having come out.                      ║
║  Type the size of that reading, without its minus sign, in [mm].  It is      ║
║  taken off each dial's Top - Bottom, under every criterion.  A sag below 0   ║
║  is kept, with a notice under the fields.                                    ║
║                                                                              ║
║  Front and Rear Foot Vert Offset (Growth and Sag Known only): how much       ║
║  higher than the stationary machine's shaft line that foot of the moveable   ║
║  machine must sit when cold, in [mm]: the stationary machine's thermal rise  ║
║  minus the moveable machine's at that foot.                                  ║
║  A positive offset raises the foot's target, as the (+) of the picture       ║
║  shows; type a - before it for a foot that must sit lower (a moveable        ║
║  machine that grows more).  Each offset is added to its foot's vertical      ║
║  move.                                                                       ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kActualReadings, JobUnits::inch, R"(╔═════════════════════════ Actual Readings Input Help ═════════════════════════╗
║  The two dials, one on each side of the coupling:                            ║
║    STAT  clamped to the moveable shaft, its plunger on the stationary hub.   ║
║    MOVE  clamped to the stationary shaft, its plunger on the moveable hub.   ║
║    D1    the distance between the two plungers.                              ║
║                                                                              ║
║  Zero each dial at Top, turn both shafts together and read each dial at      ║
║  Right, Bottom and Left in [mils]: + when the plunger goes in, - when it     ║
║  comes out.  Type each reading as its dial shows it: the bracket sag of the  ║
║  growth and sag screen is taken off each dial's Top - Bottom here.           ║
║  Left and Right as seen standing behind the moveable machine, looking along  ║
║  the shafts at the stationary one: the Left and Right of the horizontal      ║
║  results and of the soft foot check.                                         ║
║                                                                              ║
║  On each dial Top + Bottom must equal Left + Right within 2 mils, or the     ║
║  pass stops with an Input Error: read the dials again.                       ║
║                                                                              ║
║  [LEFT-ARROW] and [RIGHT-ARROW] jump to the same box of the other dial.      ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kActualReadings, JobUnits::mm, R"(╔═════════════════════════ Actual Readings Input Help ═════════════════════════╗
║  The two dials, one on each side of the coupling:                            ║
║    STAT  clamped to the moveable shaft, its plunger on the stationary hub.   ║
║    MOVE  clamped to the stationary shaft, its plunger on the moveable hub.   ║
║    D1    the distance between the two plungers.                              ║
║                                                                              ║
║  Zero each dial at Top, turn both shafts together and read each dial at      ║
║  Right, Bottom and Left in [mm]: + when the plunger goes in, - when it       ║
║  comes out.  Type each reading as its dial shows it: the bracket sag of the  ║
║  growth and sag screen is taken off each dial's Top - Bottom here.           ║
║  Left and Right as seen standing behind the moveable machine, looking along  ║
║  the shafts at the stationary one: the Left and Right of the horizontal      ║
║  results and of the soft foot check.                                         ║
║                                                                              ║
║  On each dial Top + Bottom must equal Left + Right within 0.05 mm, or the    ║
║  pass stops with an Input Error: read the dials again.                       ║
║                                                                              ║
║  [LEFT-ARROW] and [RIGHT-ARROW] jump to the same box of the other dial.      ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kVerticalResults, JobUnits::inch, R"(╔════════════════════════ Vertical Results Screen Help ════════════════════════╗
║  Under each foot of the moveable machine, its vertical move in [mils]:       ║
║    ADD SHIMS (arrows up, the amount +): raise that foot by the amount,       ║
║      adding that much shim under it.                                         ║
║    REMOVE SHIMS (arrows down, the amount -): lower it, taking that much      ║
║      shim out.  A move of 0 shows REMOVE.                                    ║
║  Under Growth and Sag Known the moves include the foot offsets, so that      ║
║  each foot goes to its cold target; otherwise they bring the dials to the    ║
║  desired readings.                                                           ║
║                                                                              ║
║  Shaft End Misalignment: the offset to correct at the coupling centre,       ║
║  midway between the dials.  Shaft Misalignment Slope: the angularity to      ║
║  correct, (rear move - front move) / D3.  Both carry the sign of the         ║
║  correction, as the moves do (+ = the moveable shaft must come up).          ║
║  ACCEPTABLE when the offset is within the offset tolerance (F3, mils) and    ║
║  the angularity within the angular tolerance (F3, mil/in).                   ║
║                                                                              ║
║  [F7] prints the report, [F6] opens the tools (Foot Lock, Planned Move);     ║
║  any other key shows the horizontal results.                                 ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kVerticalResults, JobUnits::mm, R"(╔════════════════════════ Vertical Results Screen Help ════════════════════════╗
║  Under each foot of the moveable machine, its vertical move in [mm]:         ║
║    ADD SHIMS (arrows up, the amount +): raise that foot by the amount,       ║
║      adding that much shim under it.                                         ║
║    REMOVE SHIMS (arrows down, the amount -): lower it, taking that much      ║
║      shim out.  A move of 0 shows REMOVE.                                    ║
║  Under Growth and Sag Known the moves include the foot offsets, so that      ║
║  each foot goes to its cold target; otherwise they bring the dials to the    ║
║  desired readings.                                                           ║
║                                                                              ║
║  Shaft End Misalignment: the offset to correct at the coupling centre,       ║
║  midway between the dials.  Shaft Misalignment Slope: the angularity to      ║
║  correct, (rear move - front move) / D3.  Both carry the sign of the         ║
║  correction, as the moves do (+ = the moveable shaft must come up).          ║
║  ACCEPTABLE when the offset is within the offset tolerance (F3, mm) and the  ║
║  angularity within the angular tolerance (F3, mm/100mm).                     ║
║                                                                              ║
║  [F7] prints the report, [F6] opens the tools (Foot Lock, Planned Move);     ║
║  any other key shows the horizontal results.                                 ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kHorizontalResults, JobUnits::inch, R"(╔═══════════════════════ Horizontal Results Screen Help ═══════════════════════╗
║  Seen from above, up the screen is Right: the right-hand side of one who     ║
║  stands behind the moveable machine and looks at the stationary one, as for  ║
║  the readings and the soft foot check.  Under each foot of the moveable      ║
║  machine, its horizontal move in [mils]:                                     ║
║    Arrows up (the amount +): push that foot to the Right by the amount.      ║
║    Arrows down (the amount -): push it to the Left.  A move of 0 shows       ║
║      arrows down.                                                            ║
║                                                                              ║
║  Shaft End Misalignment: the offset to correct at the coupling centre,       ║
║  midway between the dials.  Shaft Misalignment Slope: the angularity to      ║
║  correct, (rear move - front move) / D3.  Both carry the sign of the         ║
║  correction, as the moves do (+ = to the Right).                             ║
║  ACCEPTABLE when the offset is within the offset tolerance (F3, mils) and    ║
║  the angularity within the angular tolerance (F3, mil/in).                   ║
║                                                                              ║
║  [F7] prints the report, [F6] opens the tools (Foot Lock, Planned Move);     ║
║  any other key ends the pass; the next starts with every value kept.         ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"},
        HelpPicture{HelpContext::kHorizontalResults, JobUnits::mm, R"(╔═══════════════════════ Horizontal Results Screen Help ═══════════════════════╗
║  Seen from above, up the screen is Right: the right-hand side of one who     ║
║  stands behind the moveable machine and looks at the stationary one, as for  ║
║  the readings and the soft foot check.  Under each foot of the moveable      ║
║  machine, its horizontal move in [mm]:                                       ║
║    Arrows up (the amount +): push that foot to the Right by the amount.      ║
║    Arrows down (the amount -): push it to the Left.  A move of 0 shows       ║
║      arrows down.                                                            ║
║                                                                              ║
║  Shaft End Misalignment: the offset to correct at the coupling centre,       ║
║  midway between the dials.  Shaft Misalignment Slope: the angularity to      ║
║  correct, (rear move - front move) / D3.  Both carry the sign of the         ║
║  correction, as the moves do (+ = to the Right).                             ║
║  ACCEPTABLE when the offset is within the offset tolerance (F3, mm) and the  ║
║  angularity within the angular tolerance (F3, mm/100mm).                     ║
║                                                                              ║
║  [F7] prints the report, [F6] opens the tools (Foot Lock, Planned Move);     ║
║  any other key ends the pass; the next starts with every value kept.         ║
║                                                                              ║
╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝)"}));

}  // namespace
}  // namespace korva::test
