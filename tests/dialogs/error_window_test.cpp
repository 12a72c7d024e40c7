#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "dialogs/error_window.h"
#include "support/function_key_handler_fixture.h"

namespace korva::test {
namespace {

class ErrorWindowTest : public HandlerTest {};

struct ErrorCase {
  int number;
  int place;
  std::string typeLine;
  std::string addressLine;
  // GoogleTest finds this through the argument's type and prints the pair when a case fails,
  // instead of its raw bytes.
  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.number << " at " << c.place; }
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from HandlerTest.
class ErrorTextTest : public ErrorWindowTest, public ::testing::WithParamInterface<ErrorCase> {};

// A blank stands before a number that is not negative, where its sign would go.
TEST_P(ErrorTextTest, NamesTheFaultAndThePlace) {
  Play({"x"});
  ShowErrorWindow(GetParam().number, GetParam().place);
  ASSERT_EQ(console.Pending(), 0u);
  // The key was taken at the window's only wait; look at what it showed.
  const ScreenImage& shown = console.lastShown;
  Screen() = shown;
  // One cell more than the text is read, so a longer number fails: type 5 gives 19 characters, and
  // the twentieth cell must be blank.
  EXPECT_EQ(Span(6, 12, static_cast<int>(GetParam().typeLine.size()) + 1), GetParam().typeLine + " ");
  EXPECT_EQ(Span(7, 12, static_cast<int>(GetParam().addressLine.size()) + 1), GetParam().addressLine + " ");
}

INSTANTIATE_TEST_SUITE_P(Numbers, ErrorTextTest,
                         ::testing::Values(ErrorCase{11, 123, "An Error of Type  11", "has occurred at address  123"},
                                           ErrorCase{57, 0, "An Error of Type  57", "has occurred at address  0"},
                                           ErrorCase{5, -3, "An Error of Type  5", "has occurred at address -3"}));

TEST_F(ErrorWindowTest, LayoutColoursAndContactLines) {
  PatternScreen();
  LocateCursor(20, 60);
  const ScreenState before = ScreenState::Capture();
  // The empty first group causes a shot at the window's wait, before x closes it.
  Play({"", "x"});
  ShowErrorWindow(6, 42);
  ASSERT_EQ(shots.size(), 1u);
  // Only its own window is closed; what it covered comes back.
  EXPECT_TRUE(ScreenState::Capture().image.cells == before.image.cells);
  EXPECT_EQ(WindowLevel(), 0);

  Screen() = shots[0].state.image;
  EXPECT_EQ(Picture(5, 10, 10, 60),
            "╔══════════════════ Program Error Window ══════════════════╗\n"
            "║ An Error of Type  6                                      ║\n"
            "║ has occurred at address  42                              ║\n"
            "║                                                          ║\n"
            "║       Please report this error to Vosk Engineering       ║\n"
            "║              by telephone at (555) 014-7720.             ║\n"
            "║                                                          ║\n"
            "║                                                          ║\n"
            "║                                                          ║\n"
            "╚════════════════ Press Any Key to Continue ═══════════════╝");
  const std::map<std::uint8_t, char> legend{{MakeAttr(7, 4), 'r'}, {MakeAttr(0, 3), 'c'}};
  // The caption's 22 cells, columns 29 to 50, have the window's own colours; the 19 on each side
  // belong to the frame.
  EXPECT_EQ(Attrs(5, 10, 1, 60, legend), std::string(19, 'c') + std::string(22, 'r') + std::string(19, 'c'));
  EXPECT_EQ(Attrs(9, 10, 1, 60, legend), "c" + std::string(58, 'r') + "c");
  EXPECT_EQ(Attrs(14, 10, 1, 60, legend), std::string(60, 'c'));
}

TEST_F(ErrorWindowTest, ShowsOverAFullWindowStackWithoutFaultingAgain) {
  // The top row starts again at 1 after 20 windows, so no frame reaches below row 23.
  for (int i = 0; i < kMaxWindows; ++i) OpenWindow(1 + i % 20, 1 + i, 4, 10, MakeAttr(7, 1), MakeAttr(7, 1), 1, 0, 0, 0);
  Play({"", "x"});
  EXPECT_NO_THROW(ShowErrorWindow(7, 99));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].windowLevel, kMaxWindows);
  EXPECT_EQ(shots[0].Span(5, 29, 22), " Program Error Window ");
  EXPECT_EQ(WindowLevel(), kMaxWindows - 1);  // the top window made room
}

TEST_F(ErrorWindowTest, FunctionKeysStartNothingInsideIt) {
  ArmHandlers();
  program.state.help = HelpContext::kProjectInformation;
  Play({"{F1}{F4}x"});
  ShowErrorWindow(11, 1);  // would need more keys if a help or maker window had opened
  EXPECT_EQ(console.Pending(), 0u);
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(WindowLevel(), 0);
}

}  // namespace
}  // namespace korva::test
