#include <gtest/gtest.h>

#include <map>
#include <string>

#include "input/field_editor.h"
#include "support/function_key_handler_fixture.h"

namespace korva::test {
namespace {

class AboutHandlerTest : public HandlerTest {};

TEST_F(AboutHandlerTest, MakerWindowGrowsOverTheScreenAndGoesAgain) {
  ArmHandlers();
  PatternScreen();
  LocateCursor(20, 3);
  const ScreenState before = ScreenState::Capture();
  Play({"{F4}", "xy"});
  EXPECT_EQ(NextKey(WaitKind::Boundary).Char(), 'y');
  EXPECT_TRUE(ScreenState::Capture() == before);
  EXPECT_GT(console.pausedMs, 0);  // grown out of its centre
  ASSERT_EQ(shots.size(), 1u);
  const WaitShot& shot = shots[0];
  EXPECT_EQ(shot.Span(5, 31, 18), " VOSK ENGINEERING ");
  EXPECT_EQ(shot.Span(21, 27, 27), " Press Any Key to Continue ");
  EXPECT_EQ(shot.Span(5, 15, 1) + shot.Span(21, 64, 1), "╔╝");
  // The maker lines stay inside the frame; rows 4, 8 and 13 are empty; the program,
  // the maker and a telephone number are named.
  std::string all;
  for (int row = 6; row <= 20; ++row) {
    EXPECT_EQ(shot.Span(row, 15, 1) + shot.Span(row, 64, 1), "║║") << "row " << row;
    all += shot.Span(row, 16, 48) + "\n";
  }
  for (int row : {9, 13, 18}) EXPECT_EQ(shot.Span(row, 16, 48), std::string(48, ' ')) << "row " << row;
  for (int row : {6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 19, 20})
    EXPECT_NE(shot.Span(row, 16, 48), std::string(48, ' ')) << "row " << row;
  EXPECT_NE(all.find("KORVA"), std::string::npos);
  EXPECT_NE(all.find("Vosk Engineering"), std::string::npos);
  EXPECT_NE(all.find("88 Tannery Row"), std::string::npos);  // the banner's address and telephone
  EXPECT_NE(all.find("Telephone (555) 014-7720"), std::string::npos);
  EXPECT_NE(all.find("bulletin board"), std::string::npos);

  Screen() = shot.state.image;
  const std::map<std::uint8_t, char> legend{{MakeAttr(7, 4), 'r'}, {MakeAttr(15, 4), 'f'},
                                            {MakeAttr(0, 3), 'c'}, {MakeAttr(31, 4), 'b'}, {0, 's'}};
  // Columns 13 to 65: the shadow (attribute 0) takes the two columns left of the frame and
  // the row below it up to column 62; the caption is black on cyan.
  EXPECT_EQ(Attrs(5, 13, 1, 53, legend), "??" + std::string(16, 'f') + std::string(18, 'c') + std::string(16, 'f') + "?");
  EXPECT_EQ(Attrs(12, 13, 1, 53, legend), "ssf" + std::string(48, 'r') + "f?");
  EXPECT_EQ(Attrs(22, 13, 1, 53, legend), std::string(50, 's') + "???");
  EXPECT_EQ(Attrs(21, 27, 1, 27, legend), std::string(27, 'b'));
}

class ClearHandlerTest : public HandlerTest {};

TEST_F(ClearHandlerTest, EmptiesTheEntriesKeepsTheRestAndDrawsNothing) {
  ArmHandlers();
  AlignmentJob& job = program.state.job;
  job.company = "Acme Mills";
  job.alignmentCriteria = 2;
  job.d1CouplingSpan = "10";
  job.d2HubToFrontFoot = "5";
  job.d3FootToFoot = "20";
  job.bracketSag = "2";
  job.frontFootOffset = "1";
  job.rearFootOffset = "-1";
  job.desiredReading[moveable][left] = "4";
  job.actualReading[stationary][bottom] = "-6";
  job.offsetTolerance = "2";
  job.angularTolerance = "0.5";
  PatternScreen();
  std::string text = "-6";
  Play({"", "{F2}", "{Enter}"});
  (void)EditTextField(program, KeyEnter, 6, 30, 12, "#", text, 0);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_TRUE(shots[1].state == shots[0].state);  // the old texts stay on display

  EXPECT_EQ(NearestDouble(job.d1CouplingSpan), 0);
  EXPECT_EQ(NearestDouble(job.d2HubToFrontFoot), 0);
  EXPECT_EQ(NearestDouble(job.d3FootToFoot), 0);
  EXPECT_EQ(job.bracketSag, "");
  EXPECT_EQ(job.frontFootOffset, "");
  EXPECT_EQ(job.rearFootOffset, "");
  EXPECT_EQ(job.desiredReading[moveable][left], "");
  EXPECT_EQ(job.actualReading[stationary][bottom], "");
  // Untouched: the project texts, the criterion and the tolerances. (A typed number is one
  // value: emptied, its number is gone with its text.)
  EXPECT_EQ(job.company, "Acme Mills");
  EXPECT_EQ(job.alignmentCriteria, 2);
  EXPECT_EQ(NearestDouble(job.offsetTolerance), 2);
  EXPECT_EQ(NearestDouble(job.angularTolerance), 0.5);
}

}  // namespace
}  // namespace korva::test
