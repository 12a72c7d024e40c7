#include "input/key_codes.h"

#include <gtest/gtest.h>

#include "job/program_state.h"

namespace korva::test {
namespace {

// Constants: right at compile time, so before anything has run.
static_assert(KeyUp.code == 'H' && KeyDown.code == 'P' && KeyEnter.code == '\r' && KeyEsc.code == '\x1b');
static_assert(KeyF1.code == ';' && KeyF10.code == 'D');

TEST(KeyCodesTest, TheNamedKeysAndTheirSets) {
  EXPECT_EQ(KeyUp + KeyDown + KeyEnter + KeyEsc, std::string("HP\r\x1b"));
  EXPECT_EQ(KeyBackspace, "\b");
  EXPECT_EQ(KeyLeft + KeyRight, "KM");
  EXPECT_EQ(KeyF1 + KeyF9 + KeyF10, ";CD");
  EXPECT_EQ(KeyHome + KeyEnd + KeyPgUp + KeyPgDn, "GOIQ");
  // A program-wide reset leaves them as they are.
  ResetProgramParts();
  EXPECT_EQ(KeyUp, "H");
  EXPECT_EQ(KeyF10, "D");
}

TEST(KeyCodesTest, KeyInSet) {
  struct Case {
    std::string key, set;
    bool in;
  };
  const Case cases[] = {
      {"H", KeyUp + KeyDown + KeyEnter + KeyEsc, true},
      {KeyEnter, KeyDown + KeyEnter, true},
      {"h", KeyUp + KeyDown, false},   // exact, case included
      {std::string("\0H", 2), KeyUp + KeyDown, false},  // two characters are never in a set
      {"HP", "HP", false},
      {"", "HP", false},
      {"H", "", false},
      {"", "", false},
      {"\x1b", KeyEsc, true},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyInSet(c.key, c.set), c.in) << testing::PrintToString(c.key);
}

}  // namespace
}  // namespace korva::test
