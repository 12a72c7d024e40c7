#include "compute/result_digits.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "compute/acceptance.h"
#include "compute/move_direction.h"
#include "job/format_number.h"

namespace korva {
namespace {

ResultValue Exact(const std::string& exact, double nearest) {
  ResultValue result = nearest;
  result.exact = exact;
  return result;
}

// 0.499999999999999999974, whose nearest double is 0.5.
const ResultValue kShadeBelowAHalf = Exact("499999999999999999974/1000000000000000000000", 0.5);

TEST(FormatResult, RoundsTheExactValueHalfUpOnItsMagnitude) {
  struct Case {
    const char* mask;
    ResultValue result;
    const char* expected;
  };
  const Case cases[] = {
      {"#####", kShadeBelowAHalf, "    0"},
      {"#####", Exact("-499999999999999999974/1000000000000000000000", -0.5), "    0"},  // no minus sign
      {"#####", Exact("1/2", 0.5), "    1"},
      {"#####", Exact("-3/2", -1.5), "   -2"},
      {"##.#####", Exact("2/3", 0.6666666666666666), " 0.66667"},
      {"##.####", Exact("-1/1000000", -1e-6), " 0.0000"},
      {"####", Exact("123456789", 123456789), "%123456789"},
      // Set as a double, a result stands for the decimal it shows.
      {"##.##", ResultValue(2.675), " 2.68"},
      {"#####", ResultValue(std::numeric_limits<double>::infinity()), " %INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatResult(c.mask, c.result), c.expected) << c.result.exact;
}

// A job file made by hand may hold an exact text that is no rational: the double is then
// what there is, for the digits and the decisions alike, and nothing divides by zero.
TEST(FormatResult, AnExactTextThatIsNoRationalLeavesTheDouble) {
  for (const char* text : {"1/0", "-7/0", "abc", "1/2/3"}) {
    SCOPED_TRACE(text);
    const ResultValue move = Exact(text, 2.5);
    EXPECT_EQ(FormatResult("#####", move), "    3");
    EXPECT_EQ(ShownDouble("#####", move), 2.5);
    EXPECT_TRUE(IsPositiveMove(move));
    EXPECT_FALSE(IsAcceptable(move, 0, Tolerances{2, 1}));
    const ResultValue infinite = Exact(text, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(FormatResult("#####", infinite), "%-INF");
    EXPECT_FALSE(IsPositiveMove(infinite));
    EXPECT_FALSE(IsAcceptable(infinite, 0, Tolerances{2, 1}));
  }
}

// A page that rounds the doubles it is given itself (the graph's labels and arrows) is given
// one that shows the exact value's digits and sign.
TEST(ShownDouble, ShowsTheExactDigitsAndSign) {
  const double below = ShownDouble("#####", kShadeBelowAHalf);
  EXPECT_EQ(FormatNumber("#####", below), "    0");
  EXPECT_GT(below, 0);
  const ResultValue tiny = Exact("1/" + std::string("1") + std::string(330, '0'), 0);
  EXPECT_GT(ShownDouble("#####", tiny), 0);
  EXPECT_EQ(ShownDouble("#####", Exact("17/2", 8.5)), 8.5);
  EXPECT_EQ(ShownDouble("#####", ResultValue(-2.4)), -2.4);
}

}  // namespace
}  // namespace korva
