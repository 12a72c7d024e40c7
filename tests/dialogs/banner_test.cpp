#include "dialogs/banner.h"

#include <gtest/gtest.h>

#include "support/screen_fixture.h"

namespace korva::test {
namespace {

class BannerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScreen();  // the start-up screen the banner opens over
  }
};

// All 25 rows of 80 columns, joined by line breaks with none after the last, to be compared with
// the whole screen as one string.
const char* const kBanner =
      "╔══════════════════════════════════════════════════════════════════════════════╗\n"
      "║                                                                              ║\n"
      "║        █       ██    █████████    █████████    █        █       ██           ║\n"
      "║        █     ██     █         █   █        █   █        █      █  █          ║\n"
      "║        █   ██       █         █   █        █    █      █      █    █         ║\n"
      "║        ████         █         █   █████████     █      █     █      █        ║\n"
      "║        █   ██       █         █   █    ██        █    █      ████████        ║\n"
      "║        █     ██     █         █   █      ██       █  █      █        █       ║\n"
      "║        █       ██    █████████    █        █       ██       █        █       ║\n"
      "║                                                                              ║\n"
      "║                       Reverse Indicator Shaft Alignment                      ║\n"
      "║                                      by                                      ║\n"
      "║                               Vosk Engineering                               ║\n"
      "║                                88 Tannery Row                                ║\n"
      "║                              Ferrow Point, 41708                             ║\n"
      "║                           Telephone (555) 014-7720                           ║\n"
      "║                                                                              ║\n"
      "║                                                                              ║\n"
      "║                                                                              ║\n"
      "║                                                                              ║\n"
      "║                                                                              ║\n"
      "║                                                                              ║\n"
      "║                                                                              ║\n"
      "║                                                                              ║\n"
      "╚══════════════════════════ Press Any Key to Continue ═════════════════════════╝";

TEST_F(BannerTest, ShowsTheNameTitleAndMakerUntilAKey) {
  bool looked = false;
  // Runs once the banner asks for a key and none is queued, which is the moment the finished
  // window is on display. The key pressed at the end lets the wait return, and the flag proves
  // that these checks ran at all.
  console.onExhausted = [&] {
    looked = true;
    EXPECT_EQ(WholeScreen(), kBanner);
    EXPECT_EQ(AttrAt(1, 1), MakeAttr(7, 4));
    EXPECT_EQ(AttrAt(25, 80), MakeAttr(7, 4));
    // The prompt with its two outer spaces is 27 characters long, so it fills columns 28 to 54;
    // both ends are checked.
    EXPECT_EQ(AttrAt(25, 28), MakeAttr(23, 1)) << "the prompt blinks";
    EXPECT_EQ(AttrAt(25, 54), MakeAttr(23, 1));
    EXPECT_EQ(AttrAt(3, 10), MakeAttr(7, 1));
    // 219 is the full block in code page 437, here the top left corner of the first large letter.
    EXPECT_EQ(CharAt(3, 10), 219);
    console.Press('x');
  };
  ShowTitleBanner();
  EXPECT_TRUE(looked);
}

TEST_F(BannerTest, AnyKeyEndsItAndTheScreenIsAsBefore) {
  const ScreenState before = ScreenState::Capture();
  for (TerminalInput key : {TerminalInput::Char('a'), TerminalInput::Char(13), TerminalInput::Char(27),
                         TerminalInput::Extended(kScanF1), TerminalInput::Extended(kScanDown)}) {
    console.Push(key);
    console.Type("n");
    ShowTitleBanner();
    EXPECT_EQ(console.Pending(), 1u) << "one key taken, the next left for the screen after";
    EXPECT_EQ(NextKey(WaitKind::Boundary).Char(), 'n');
    EXPECT_EQ(ScreenState::Capture(), before);
    EXPECT_EQ(WindowLevel(), 0);
  }
}

TEST_F(BannerTest, ALeftWaitClosesTheWindow) {
  const ScreenState before = ScreenState::Capture();
  // With no key queued and no onExhausted set, the wait throws out of the banner. The window must
  // still be closed on that path, or the level would stay above 0 and the old screen would not
  // return.
  EXPECT_THROW(ShowTitleBanner(), ScriptedConsole::ScriptExhausted);
  EXPECT_EQ(WindowLevel(), 0);
  EXPECT_EQ(ScreenState::Capture(), before);
}

}  // namespace
}  // namespace korva::test
