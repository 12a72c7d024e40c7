#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "input/field_editor.h"
#include "job/fault.h"
#include "support/function_key_handler_fixture.h"

namespace korva::test {
namespace {

class QuitHandlerTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    ArmHandlers();
    program.state.job.company = "Acme Mills";
    program.state.job.d1CouplingSpan = "12.5";
    program.state.job.actualReading[stationary][top] = "-3";
    program.state.job.offsetTolerance = "2";
  }
  void ExpectJobKept() const {
    EXPECT_EQ(program.state.job.company, "Acme Mills");
    EXPECT_EQ(NearestDouble(program.state.job.d1CouplingSpan), 12.5);
    EXPECT_EQ(program.state.job.actualReading[stationary][top], "-3");
    EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), 2);
  }
};

TEST_F(QuitHandlerTest, AsksInAGrowingWindowWithThePromptAfterTheQuestion) {
  // The shot falls between F10 and the answer, with the window open; n and Enter then refuse, and
  // x satisfies WaitKey.
  Play({"{F10}", "n{Enter}x"});
  WaitKey();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].Span(8, 25, 30), "┌────────────────────────────┐");
  EXPECT_EQ(shots[0].Span(10, 33, 16), "EXIT NOW (Y/N)? ");
  EXPECT_EQ(shots[0].Span(12, 25, 30), "└────────────────────────────┘");
  EXPECT_EQ(shots[0].state.image.cursorRow, 10);
  // The question starts at column 33 and is 16 characters long with its closing blank, so typing
  // begins at 49.
  EXPECT_EQ(shots[0].state.image.cursorCol, 49);
  // The region read next is larger than the window, so it also shows the shadow, one row lower and
  // two columns to the left.
  Screen() = shots[0].state.image;
  // Red on light grey, the frame yellow on red, the shadow (attribute 1) on the left.
  EXPECT_EQ(Attrs(8, 22, 7, 34, {{MakeAttr(4, 7), 'r'}, {MakeAttr(14, 4), 'f'}, {1, 's'}, {MakeAttr(7, 1), '.'}}),
            "...ffffffffffffffffffffffffffffff.\n"
            ".ssfrrrrrrrrrrrrrrrrrrrrrrrrrrrrf.\n"
            ".ssfrrrrrrrrrrrrrrrrrrrrrrrrrrrrf.\n"
            ".ssfrrrrrrrrrrrrrrrrrrrrrrrrrrrrf.\n"
            ".ssffffffffffffffffffffffffffffff.\n"
            ".ssssssssssssssssssssssssssssss...\n"
            "..................................");
  EXPECT_GT(console.pausedMs, 0);  // it grew out of its centre
}

struct QuitAnswer {
  std::string typed;
  bool ends;
  friend void PrintTo(const QuitAnswer& a, std::ostream* os) { *os << '"' << a.typed << '"'; }
};

class QuitAnswerTest : public QuitHandlerTest, public ::testing::WithParamInterface<QuitAnswer> {};

// F10 pressed while a text field is being edited: the program ends, or the field goes on
// exactly where it was, with the job as it was.
TEST_P(QuitAnswerTest, EndsOnlyOnYesElseGoesBackToTheScreen) {
  PatternScreen();
  Play({"ab", "{F10}", GetParam().typed + "{Enter}", "c{Enter}"});
  std::string text;
  if (GetParam().ends) {
    try {
      (void)EditTextField(program, KeyEnter, 10, 20, 3, "#", text, 0);
      ADD_FAILURE() << "the program did not end";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, 0);
    }
    EXPECT_EQ(WindowLevel(), 0);
    return;
  }
  EXPECT_EQ(EditTextField(program, KeyEnter, 10, 20, 3, "#", text, 0), KeyEnter);
  EXPECT_EQ(text, "abc");
  ExpectJobKept();
  ASSERT_EQ(shots.size(), 3u);  // in the field, in the quit window, back in the field
  EXPECT_EQ(shots[1].windowLevel, 1);
  EXPECT_TRUE(shots[2].state == shots[0].state);
  EXPECT_EQ(shots[2].windowLevel, 0);
}

// Leading blanks and tabs are dropped, a comma ends the answer and enclosing quotes are removed.
// What remains must be the single letter y in either case, so "yes" and "y " with its trailing
// blank do not end the program.
INSTANTIATE_TEST_SUITE_P(Answers, QuitAnswerTest,
                         ::testing::Values(QuitAnswer{"y", true}, QuitAnswer{"Y", true}, QuitAnswer{"  y", true},
                                           QuitAnswer{"\ty", true}, QuitAnswer{"y,more", true},
                                           QuitAnswer{"\"y\"", true}, QuitAnswer{"n", false},
                                           QuitAnswer{"N", false}, QuitAnswer{"yes", false},
                                           QuitAnswer{"y ", false}, QuitAnswer{"", false},
                                           QuitAnswer{"x{Esc}", false}));

}  // namespace
}  // namespace korva::test
