#include "input/key_codes.h"

#include <gtest/gtest.h>

#include "job/program_state.h"

namespace korva::test {
namespace {

TEST(KeyCodesTest, TableAfterInit) {
  InitKeyCodes();
  EXPECT_EQ(KeyUp + KeyDown + KeyEnter + KeyEsc, std::string("HP\r\x1b"));
  EXPECT_EQ(KeyBackspace, "\b");
  EXPECT_EQ(KeyLeft + KeyRight, "KM");
  EXPECT_EQ(KeyF1 + KeyF9 + KeyF10, ";CD");
  EXPECT_EQ(KeyHome + KeyEnd + KeyPgUp + KeyPgDn, "GOIQ");
  ResetProgramState();
  EXPECT_TRUE(KeyUp.empty());
  EXPECT_TRUE(KeyF10.empty());
  InitKeyCodes();
}

TEST(KeyCodesTest, KeyInSet) {
  InitKeyCodes();
  struct Case {
    std::string key, set;
    int in;
  };
  const Case cases[] = {
      {"H", KeyUp + KeyDown + KeyEnter + KeyEsc, 1},
      {KeyEnter, KeyDown + KeyEnter, 1},
      {"h", KeyUp + KeyDown, 0},   // exact, case included
      {std::string("\0H", 2), KeyUp + KeyDown, 0},  // two characters are never in a set
      {"HP", "HP", 0},
      {"", "HP", 0},
      {"H", "", 0},
      {"", "", 0},
      {"\x1b", KeyEsc, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyInSet(c.key, c.set), c.in) << testing::PrintToString(c.key);
}

}  // namespace
}  // namespace korva::test
