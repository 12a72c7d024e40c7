// A result's exact value as a decimal and a rational: exact when the decimal ends,
// otherwise 30 significant digits and "...".
#include "compute/exact_text.h"

#include <gtest/gtest.h>

#include "support/exact_values.h"

namespace korva::test {
namespace {

TEST(ExactText, DecimalsThatEndAreExactOthersHaveThirtyDigitsAndDots) {
  struct Case {
    double value;
    const char* exact;
    const char* decimal;
    const char* rational;
  };
  const Case cases[] = {
      {8.6, "43/5", "8.6", "43/5"},
      {-0.00125, "-1/800", "-0.00125", "-1/800"},
      {-7, "-7", "-7", "-7"},
      {0, "0", "0", "0"},
      {0, "0/5", "0", "0"},  // not in lowest terms
      {1.0 / 3, "1/3", "0.333333333333333333333333333333...", "1/3"},
      {2.0 / 3, "2/3", "0.666666666666666666666666666667...", "2/3"},
      {-1.0 / 3000, "-1/3000", "-0.000333333333333333333333333333333...", "-1/3000"},
      {1e34 / 3, "10000000000000000000000000000000000/3", "3333333333333333333333333333330000...",
       "10000000000000000000000000000000000/3"},
  };
  for (const Case& c : cases) {
    const ExactText text = ExactTextOf({c.value, *Rational::FromText(c.exact)});
    EXPECT_EQ(text.decimal, c.decimal) << c.exact;
    EXPECT_EQ(text.rational, c.rational) << c.exact;
  }
}

}  // namespace
}  // namespace korva::test
