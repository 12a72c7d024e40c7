// A result in a column of fixed width: the mask's text while it fits, then fewer decimals,
// then a short exponent form; never wider than the column.
#include "compute/fitted_result.h"

#include <gtest/gtest.h>

#include "support/exact_values.h"

namespace korva::test {
namespace {

TEST(FittedResult, KeepsTheMaskWhileItFitsThenGivesUpDecimalsThenDigits) {
  struct Case {
    const char* mask;
    double value;
    std::size_t width;
    const char* shown;
  };
  const Case cases[] = {
      {"#####", 9, 5, "    9"},
      {"#####", -9999, 5, "-9999"},
      {"#####", -10000, 5, " -1E4"},
      {"#####", 123456, 5, "1.2E5"},
      {"#####", -4.2e10, 5, "-4E10"},
      {"##.##", 0.09, 5, " 0.09"},
      {"##.##", 150.25, 5, "150.3"},  // a millimetre job's move beyond its mask
      {"##.##", -100, 7, "-100.00"},  // the history's move column, a blank kept before it
      {"##.##", -12345.678, 7, " -12346"},
      {"####.##", -1233.75, 7, "-1233.8"},  // the planned move's field
      {"####.##", -199987.4, 7, "-199987"},
      {"####.##", -12345678, 7, "-1.23E7"},
      {"##.#####", -0.00048, 8, "-0.00048"},
      {"##.#####", -123.456789, 8, "-123.457"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string shown = FittedResult(c.mask, Result(c.value), c.width);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), c.width);
  }
}

}  // namespace
}  // namespace korva::test
