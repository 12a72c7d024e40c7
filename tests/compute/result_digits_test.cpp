#include "compute/result_digits.h"

#include <gtest/gtest.h>

#include <string>

#include "compute/acceptance.h"
#include "compute/move_direction.h"
#include "job/format_number.h"
#include "support/exact_values.h"

namespace korva {

using test::Result;
using test::TypedOf;
using test::Dec;
namespace {

ResultValue Exact(const std::string& exact, double nearest) { return {nearest, *Rational::FromText(exact)}; }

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
      // A result of a decimal is that decimal, whatever its nearest double.
      {"##.##", Result("2.675"), " 2.68"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatResult(c.mask, c.result), c.expected) << c.result.exact.Text();
}

// A drawing is handed the nearest double, with the sign of a move too small for one.
TEST(DrawnDouble, IsTheNearestDoubleWithTheExactSign) {
  EXPECT_EQ(DrawnDouble(kShadeBelowAHalf), 0.5);
  EXPECT_EQ(DrawnDouble(Exact("17/2", 8.5)), 8.5);
  EXPECT_EQ(DrawnDouble(Result(-2.4)), -2.4);
  EXPECT_EQ(DrawnDouble(Result(0)), 0);
  const std::string tiny = "1/1" + std::string(330, '0');
  EXPECT_GT(DrawnDouble(Exact(tiny, 0)), 0);
  EXPECT_LT(DrawnDouble(Exact("-" + tiny, 0)), 0);
}

}  // namespace
}  // namespace korva
