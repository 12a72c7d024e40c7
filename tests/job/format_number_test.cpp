/*
 * Pins down the exact text FormatNumber gives for a mask and a value, through tables of cases and
 * a few single checks. The mask's length is the field width and the marks after its point are the
 * decimals; shorter results are padded on the left. A result that doesn't fit is written whole
 * behind a percent sign, so it can run past the field. Double and long double arguments are both
 * covered, since their digits are taken differently.
 */
#include "job/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace korva {
namespace {

struct FormatCase {
  const char* mask;
  double value;
  const char* expected;
};

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The half is judged on the decimal
// digits, not the stored binary value: 2.675 and 1.005 are both held slightly below the half, yet
// must give 2.68 and 1.01.
TEST(FormatNumber, RoundsAndAlignsInEveryMask) {
  const FormatCase cases[] = {
      {"#####", 8.6, "    9"},
      {"#####", 12.6, "   13"},
      {"#####", -1, "   -1"},
      {"#####", 0, "    0"},
      {"#####", 4.4999, "    4"},
      {"#####", 99999, "99999"},
      {"#####", -9999, "-9999"},
      {"####", 2.5, "   3"},
      {"####", -7.6, "  -8"},
      {"####", -2.5, "  -3"},
      {"####", 0.5, "   1"},
      {"##.#####", 0.00047778, " 0.00048"},
      {"##.#####", -0.000055556, "-0.00006"},
      {"##.#####", 0, " 0.00000"},
      {"##.####", 0.00031, " 0.0003"},
      {"##.####", -0.00042222, "-0.0004"},
      {"##.####", 0.00005, " 0.0001"},
      {"####.##", 12.5, "  12.50"},
      {"####.##", 0, "   0.00"},
      {"####.##", 9999.99, "9999.99"},
      {"###.##", 10, " 10.00"},
      {"###.##", 0.25, "  0.25"},
      {"###.##", -0.5, " -0.50"},
      {"##.##", 2.675, " 2.68"},
      {"##.##", 0.125, " 0.13"},
      {"##.##", 1.005, " 1.01"},
      {"##.##", 99.994, "99.99"},
      {"##.##", -9.99, "-9.99"},
      {"##########.####", 0, "         0.0000"},
      {"##########.####", 12.5, "        12.5000"},
      {"##########.####", -11, "       -11.0000"},
      {"##########.####", 9999999999.9999, "9999999999.9999"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}

// The sign has to be decided after rounding. -0.004 in two decimals becomes 0.00, and a minus kept
// from the input would show a negative zero.
TEST(FormatNumber, ZeroAfterRoundingHasNoMinusSign) {
  const FormatCase cases[] = {
      {"#####", -0.4, "    0"},
      {"#####", -0.0, "    0"},
      {"##.##", -0.004, " 0.00"},
      {"##.#####", -0.000001, " 0.00000"},
      {"##.####", -1e-300, " 0.0000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}

// The minus takes a place in the field: -100.00 needs seven characters and "###.##" has six, so it
// overflows although 100.00 would fit.
TEST(FormatNumber, TooWideIsWrittenInFullAfterAPercentSign) {
  const FormatCase cases[] = {
      {"###.##", 1000, "%1000.00"},
      {"###.##", -100, "%-100.00"},
      {"####", 99999.6, "%100000"},
      {"##.##", 99.995, "%100.00"},  // rounding carries into a new digit
      {"#####", 123456789, "%123456789"},
      {"##########.####", -1234567890, "%-1234567890.0000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.mask, c.value), c.expected) << c.mask << " " << c.value;
  // The double nearest 1e308 is not exactly that power of ten; the zeros expected here come from
  // filling up its short decimal form.
  EXPECT_EQ(FormatNumber("#####", 1e308), "%1" + std::string(308, '0'));
  EXPECT_EQ(FormatNumber("##.##", -1e20), "%-100000000000000000000.00");
}

TEST(FormatNumber, InfinityAndNaNGiveADefinedText) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatNumber("#####", inf), " %INF");
  EXPECT_EQ(FormatNumber("##.#####", -inf), "   %-INF");
  EXPECT_EQ(FormatNumber("####", std::nan("")), "%NAN");
  // The sign of a NaN is dropped, while that of an infinity is kept.
  EXPECT_EQ(FormatNumber("##.##", -std::nan("")), " %NAN");
}

TEST(FormatNumber, ExtendedPrecisionRoundsOnEighteenDigits) {
  EXPECT_EQ(FormatNumber("##########.####", 12.5L), "        12.5000");
  EXPECT_EQ(FormatNumber("##########.####", 0.00005L), "         0.0001");
  EXPECT_EQ(FormatNumber("##########.####", -0.00004L), "         0.0000");
  EXPECT_EQ(FormatNumber("##########.####", 2.00005L), "         2.0001");
  // 1 / 3 in 80 bits and 2 / 3 rounding up in the last decimal.
  EXPECT_EQ(FormatNumber("##########.####", 1.0L / 3), "         0.3333");
  EXPECT_EQ(FormatNumber("##########.####", 2.0L / 3), "         0.6667");
  // A few units in the 20th digit below a 5 in the fifth decimal still round it up.
  EXPECT_EQ(FormatNumber("##########.####", 3.14155L - 3e-19L), "         3.1416");
  // To eighteen digits this is 3.14154999999999000, still under the half, so it rounds down.
  EXPECT_EQ(FormatNumber("##########.####", 3.14154999999999L), "         3.1415");
  EXPECT_EQ(FormatNumber("##########.####", -1e12L), "%-1000000000000.0000");
  EXPECT_EQ(FormatNumber("##.##", std::numeric_limits<long double>::infinity()), " %INF");
  // Whole numbers go through the double form.
  EXPECT_EQ(FormatNumber("####", 0), "   0");
}

TEST(FormatNumber, Extremes) {
  const std::string largest = FormatNumber("##.#####", std::numeric_limits<long double>::max());
  EXPECT_EQ(largest.substr(0, 6), "%11897");
  // The percent sign, 4933 digits before the point, then the point and five decimals. The count
  // relies on a long double with the exponent range of the 80-bit format.
  EXPECT_EQ(largest.size(), 1 + 4933 + 6u);
  EXPECT_EQ(FormatNumber("##.#####", std::numeric_limits<long double>::denorm_min()), " 0.00000");
  EXPECT_EQ(FormatNumber("##.#####", std::numeric_limits<double>::denorm_min()), " 0.00000");
  EXPECT_EQ(FormatNumber("#####", -std::numeric_limits<double>::max()).substr(0, 6), "%-1797");
}

}  // namespace
}  // namespace korva
