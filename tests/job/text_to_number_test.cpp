#include "job/text_to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace korva {
namespace {

struct TextCase {
  const char* text;
  double expected;
};

TEST(TextToNumber, ReadsTheNumberAtTheStartOfTheText) {
  const TextCase cases[] = {
      {"", 0},          {"abc", 0},       {"12abc", 12},    {"-3.5", -3.5},   {"   42", 42},
      {"+.5", 0.5},     {".", 0},         {"-", 0},         {"+", 0},         {"5.", 5},
      {"1.2.3", 1.2},   {"1e", 1},        {"1e+", 1},       {"2E3", 2000},    {"2e-3", 0.002},
      {"-1.5e+2x", -150}, {"007", 7},     {"0.000", 0},     {"- 3", 0},       {" \t1", 0},
      {"12 34", 12},    {"999", 999},     {"-999.5", -999.5}, {"99.01", 99.01}, {"1e-400", 0},
      // Forms of the C library that are not numbers here: only the digits before them count.
      {"inf", 0},       {"-infinity", 0}, {"nan", 0},       {"0x10", 0},      {"0x1p3", 0},
      {"1d5", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(IsNumberText, WhollyOneNumberWithBlanksAroundIt) {
  for (const char* text : {"", "   ", "0", "-3", "+.5", "5.", " 12 ", "-1.5e+2", "2E3", "1e999", "007", "-0"})
    EXPECT_TRUE(IsNumberText(text)) << '"' << text << '"';
  // A reading typed after the "0" left in its box, or over an old one; a number cut short.
  for (const char* text : {"0-3", "-6-8", "12abc", "abc", ".", "-", "+", "1e", "1e+", "1.2.3", "- 3", "12 34",
                           "\t1", "1\t", "inf", "0x10", "1d5"})
    EXPECT_FALSE(IsNumberText(text)) << '"' << text << '"';
}

TEST(TextToNumber, ConvertsExactlyLikeTheDecimalText) {
  // The correctly rounded double of the decimal text, not an accumulation of digit steps.
  EXPECT_EQ(TextToNumber("0.1"), 0.1);
  EXPECT_EQ(TextToNumber("2.675"), 2.675);
  EXPECT_EQ(TextToNumber("123456789.123456789"), 123456789.123456789);
  EXPECT_EQ(TextToNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

TEST(TextToNumber, TooLargeGivesAnInfinityOfItsSignNeverNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(TextToNumber("1e999"), inf);
  EXPECT_EQ(TextToNumber("-1e999"), -inf);
  EXPECT_EQ(TextToNumber("2e308"), inf);
  EXPECT_EQ(TextToNumber("1e99999999999999999999999"), inf);
  EXPECT_EQ(TextToNumber("1e-99999999999999999999999"), 0);
  EXPECT_EQ(TextToNumber("0e99999"), 0);
}

// A million digits read in one pass (a reading that took time per digit squared would
// hang here, past the test's time limit).
TEST(TextToNumber, VeryLongDigitStrings) {
  EXPECT_EQ(TextToNumber(std::string(1000000, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TextToNumber("0." + std::string(1000000, '0') + "1"), 0);
  EXPECT_DOUBLE_EQ(TextToNumber("1." + std::string(1000000, '0') + "1"), 1);
  EXPECT_DOUBLE_EQ(TextToNumber(std::string(200, '0') + "1" + std::string(300, '0') + "e-300"), 1);
}


TEST(TextDecimal, IsTheTypedNumberExactlyAtAnyExponent) {
  struct Case {
    const char* text;
    Decimal expected;
  };
  const Case cases[] = {
      {"2e-324", {false, "2", -324}},        // 0 as a double
      {"-1e999", {true, "1", 999}},          // an infinity as a double
      {" -0.0500e3x", {true, "5", 1}},
      {"007.10", {false, "71", -1}},
      {"-0", {}},
      {"", {}},
      {"abc", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TextDecimal(c.text), c.expected) << '"' << c.text << '"';
  // An exponent past the limit counts as the limit: still a number, far out of every range.
  const Decimal far = TextDecimal("1e99999999999999999999");
  EXPECT_EQ(far.digits, "1");
  EXPECT_GE(far.exponent, kDecimalExponentLimit - 1);
}

// The plain text reads back as the decimal; far exponents keep their E.
TEST(DecimalText, IsAPlainTextThatReadsBackAsTheDecimal) {
  for (const char* typed : {"0.1", "-1500", "0", "10.25", "-0.00125", "7", "15E-60", "3E45"}) {
    SCOPED_TRACE(typed);
    const Decimal decimal = TextDecimal(typed);
    EXPECT_EQ(TextDecimal(DecimalText(decimal)), decimal);
  }
  EXPECT_EQ(DecimalText(TextDecimal("-1.5e3")), "-1500");
  EXPECT_EQ(DecimalText(TextDecimal("10.50")), "10.5");
  EXPECT_EQ(DecimalText(TextDecimal(".25")), "0.25");
  EXPECT_EQ(DecimalText(TextDecimal("-0")), "0");
  EXPECT_EQ(DecimalText(TextDecimal("15e-60")), "15E-60");
}

}  // namespace
}  // namespace korva
