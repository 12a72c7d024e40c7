#include "calc/calculator_state.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korva::test {
namespace {

// Plays keys on a fresh calculator: characters as typed, "{F1}", "{F2}", "{F3}" as the
// clear keys.
CalculatorState Play(const std::string& keys) {
  CalculatorState state;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys.compare(i, 4, "{F1}") == 0) {
      state.ClearAll();
    } else if (keys.compare(i, 4, "{F2}") == 0) {
      state.ClearEntry();
    } else if (keys.compare(i, 4, "{F3}") == 0) {
      state.ClearMemory();
    } else {
      state.PressKey(keys[i]);
      continue;
    }
    i += 3;
  }
  return state;
}

// The display line: the operator cell, then a number right-aligned in 15 cells.
std::string Number(const std::string& text, char op = ' ') {
  return std::string(1, op) + std::string(15 - text.size(), ' ') + text;
}
std::string Word(const std::string& text, char op = ' ') {
  return std::string(1, op) + text + std::string(15 - text.size(), ' ');
}

struct DisplayCase {
  const char* keys;
  std::string display;
  friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }
};

class CalculatorDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(CalculatorDisplayTest, ShowsWhatTheKeysLeave) {
  EXPECT_EQ(Play(GetParam().keys).Display(), GetParam().display) << "keys " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CalculatorDisplayTest,
    ::testing::Values(
        // Opening, and "=" with nothing to do.
        DisplayCase{"", Number("0.0000")}, DisplayCase{"=", Number("0.0000")}, DisplayCase{"==", Number("0.0000")},
        // Typing: integer digits, then fraction digits after the point; a second point is ignored.
        DisplayCase{"12.5", Number("12.5000")}, DisplayCase{"12..5", Number("12.5000")},
        DisplayCase{"1.5{F2}.5", Number("0.5000")},
        // An operator shows the accumulator without operator; the next digit shows with it.
        DisplayCase{"3+", Number("3.0000")}, DisplayCase{"3+4", Number("4.0000", '+')},
        DisplayCase{"3*4", Number("4.0000", '*')},
        // Strictly left to right; Enter is "=".
        DisplayCase{"2+3*4=", Number("20.0000")}, DisplayCase{"9-20=", Number("-11.0000")},
        DisplayCase{"2+3\r", Number("5.0000")}, DisplayCase{"10/4=", Number("2.5000")},
        // After "=" a digit starts a new number; after "R" it is appended.
        DisplayCase{"5=3", Number("3.0000")}, DisplayCase{"12S{F2}R3", Number("123.0000")},
        // Rounding to four decimals, half away from zero.
        DisplayCase{"2/3=", Number("0.6667")}, DisplayCase{"1/3=", Number("0.3333")},
        DisplayCase{"0-2/3=", Number("-0.6667")}, DisplayCase{"1/32=", Number("0.0313")},
        DisplayCase{"0-1/32=", Number("-0.0313")}, DisplayCase{".00004", Number("0.0000")},
        DisplayCase{"1.2345", Number("1.2345")}, DisplayCase{".0001", Number("0.0001")},
        // A fifth typed decimal of 5 rounds up, though the digit-by-digit sum lies a hair below.
        DisplayCase{"3.14155", Number("3.1416")}, DisplayCase{"9.99995", Number("10.0000")},
        DisplayCase{".00005", Number("0.0001")}, DisplayCase{"2222222222.22225", Number("2222222222.2223")},
        // The limit is inclusive; beyond it the eleventh digit shows OVERFLOW.
        DisplayCase{"9999999999", Number("9999999999.0000")},
        DisplayCase{"9999999999.9999", Number("9999999999.9999")},
        DisplayCase{"99999999999", Word("OVERFLOW")}, DisplayCase{"99999999999" "5", Number("5.0000")},
        DisplayCase{"9999999999+1=", Word("OVERFLOW")}, DisplayCase{"9999999999+1={F1}", Number("0.0000")},
        // A computed overflow stays until a digit, whatever the operators do.
        DisplayCase{"9999999999+1=-", Word("OVERFLOW")},
        // Negative values are not watched: ten integer places and a sign need "%", cut at 15.
        DisplayCase{"0-999999999=", Number("-999999999.0000")},
        DisplayCase{"0-1000000000=", " %-1000000000.00"},
        // Division by zero keeps the dividend; a digit or a later non-zero division clears it.
        DisplayCase{"7/0=", Word("DIV BY 0 !")}, DisplayCase{"7/0=3", Number("3.0000")},
        DisplayCase{"7/0=3+1=", Number("4.0000")}, DisplayCase{"7/0+", Word("DIV BY 0 !")},
        DisplayCase{"7/0+{F2}", Word("DIV BY 0 !", '+')},
        DisplayCase{"2S{F2}7/0/R", Word("DIV BY 0 !", '/')}, DisplayCase{"2S{F2}7/0/R=", Number("3.5000")},
        // Memory: the entry is 0 right after an operator; F3 empties the memory.
        DisplayCase{"4+S", Number("0.0000", '+')}, DisplayCase{"5S{F3}R", Number("0.0000")},
        DisplayCase{"5s{F2}r", Number("5.0000")},
        // F1 forgets the pending operation too.
        DisplayCase{"5+{F1}3=", Number("3.0000")},
        // Keys without a meaning change nothing.
        DisplayCase{"12x ", Number("12.0000")}));

TEST(CalculatorStateTest, MemoryMarkFollowsStoreAndClears) {
  EXPECT_FALSE(Play("5").MemoryMark());
  EXPECT_TRUE(Play("5S").MemoryMark());
  EXPECT_TRUE(Play("4+S").MemoryMark());  // storing 0 still marks the memory
  EXPECT_FALSE(Play("5S{F3}").MemoryMark());
  EXPECT_FALSE(Play("5S{F1}").MemoryMark());
  EXPECT_EQ(Play("5S{F1}R").Display(), CalculatorState().Display());  // the memory went with F1
}

TEST(CalculatorStateTest, ValuesBeyondTheLimitStayAndTakePartInOperations) {
  EXPECT_EQ(Play("99999999999-99999999990=").Display(), Word("OVERFLOW"));  // until a digit clears it
  // The 9 computed under the word is stored, and recalled once a digit has cleared it.
  EXPECT_EQ(Play("99999999999-99999999990=S1R").Display(), Number("9.0000"));
}

TEST(CalculatorStateTest, WorksInExtendedPrecision) {
  // (2^31 + 1)^2 - 2^62 - 2^32 = 1 needs a 64-bit significand; a double loses the 1.
  EXPECT_EQ(Play("2147483648*2147483648=S2147483649*2147483649-R-4294967296=").Display(), Number("1.0000"));
}

}  // namespace
}  // namespace korva::test
