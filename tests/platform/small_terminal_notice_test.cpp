/*
 * Checks the notice for a terminal below 80 by 25: its exact words when there is room, and that it
 * never outgrows the size it is given.
 */
#include <gtest/gtest.h>

#include "platform/ncurses_console.h"

namespace korva {
namespace {

TEST(SmallTerminalNotice, SaysTheSizeNeededAndTheSizeItHas) {
  const std::vector<std::string> lines = SmallTerminalNotice(70, 20);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "KORVA needs a terminal of at least 80 columns by 25 rows;");
  EXPECT_EQ(lines[1], "this one has 70 columns by 20 rows.");
  EXPECT_EQ(lines[2], "Make the window larger to go on.");
}

TEST(SmallTerminalNotice, FitsANarrowOrShortTerminal) {
  for (int cols : {1, 5, 12, 30}) {
    for (int rows : {1, 2, 24}) {
      const std::vector<std::string> lines = SmallTerminalNotice(cols, rows);
      // At 1 by 1 this leaves exactly one line of at most one character.
      EXPECT_LE(lines.size(), static_cast<std::size_t>(rows));
      EXPECT_FALSE(lines.empty());
      for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<std::size_t>(cols)) << line;
    }
  }
  // The sentence has 35 characters, so at 30 columns it must wrap; joined with single spaces it
  // reads whole again if breaks fall between words.
  const std::vector<std::string> narrow = SmallTerminalNotice(30, 24);
  std::string joined;
  for (const std::string& line : narrow) joined += line + " ";
  EXPECT_NE(joined.find("this one has 30 columns by 24 rows."), std::string::npos) << joined;
}

}  // namespace
}  // namespace korva
