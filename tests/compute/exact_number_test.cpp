#include "compute/exact_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace korva {
namespace {

// GMP compares rationals correctly only in lowest terms and its string constructor does not
// reduce, so "24/10" would not equal 12/5 without canonicalize.
mpq_class Q(const char* text) {
  mpq_class q(text, 10);
  q.canonicalize();
  return q;
}

TEST(NearestDouble, RoundsToNearestWithTiesToEven) {
  const double max = std::numeric_limits<double>::max();
  const double inf = std::numeric_limits<double>::infinity();
  const mpz_class two53 = mpz_class(1) << 53;
  const mpq_class maxExact{mpz_class(max)};
  const mpq_class maxHalfUlp = mpq_class(mpz_class(1) << 970);  // half the last place of max
  const mpq_class tiny = mpq_class(1) / mpq_class(mpz_class(1) << 1074);  // the smallest double
  struct Case {
    const char* what;
    mpq_class value;
    double expected;
  };
  // Just above 2^53 doubles are 2 apart, so 2^53 + 1 is a tie that goes to 2^53, whose significand
  // is even, and 2^53 + 3 goes up to 2^53 + 4. Counted in smallest doubles, 5/2 ties to 2.
  const Case cases[] = {
      {"zero", 0, 0},
      {"a third", Q("1/3"), 1.0 / 3},
      {"minus a tenth", Q("-1/10"), -0.1},
      {"tie below an even", mpq_class(two53 + 1), 9007199254740992.0},
      {"tie below an odd goes up", mpq_class(two53 + 3), 9007199254740996.0},
      {"just past a tie", mpq_class(two53 + 1) + Q("1/1000000"), 9007199254740994.0},
      {"largest double", maxExact, max},
      {"half a unit past it ties up to infinity", maxExact + maxHalfUlp, inf},
      {"just under that tie", maxExact + maxHalfUlp - 1, max},
      {"far beyond", mpq_class(mpz_class(1) << 2000), inf},
      {"far beyond, negative", -mpq_class(mpz_class(1) << 2000), -inf},
      {"smallest subnormal", tiny, 5e-324},
      {"half of it ties to 0", tiny / 2, 0},
      {"three halves of it", tiny * 3 / 2, 1e-323},
      {"a subnormal tie to even", tiny * 5 / 2, 1e-323},
      {"far below", Q("1/3") / (mpz_class(1) << 5000), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double got = NearestDouble(c.value);
    EXPECT_EQ(got, c.expected);
    // EXPECT_EQ holds -0.0 and 0.0 equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(got), sgn(c.value) < 0);
  }
}

// Division of two doubles that are whole numbers is correctly rounded by the hardware.
TEST(NearestDouble, AgreesWithCorrectlyRoundedDivision) {
  std::mt19937_64 random(13);
  std::uniform_int_distribution<long long> whole(-(1LL << 53), 1LL << 53);
  for (int i = 0; i < 20000; ++i) {
    const long long p = whole(random);
    long long q = whole(random) >> (i % 50);
    if (q == 0) q = 7;
    // Both numbers are at most 2^53 in magnitude, so the casts to double lose nothing. A negative
    // q stays in the denominator until canonicalize moves the sign up.
    mpq_class exact(mpz_class(static_cast<double>(p)), mpz_class(static_cast<double>(q)));
    exact.canonicalize();
    ASSERT_EQ(NearestDouble(exact), static_cast<double>(p) / static_cast<double>(q)) << p << "/" << q;
  }
}

}  // namespace
}  // namespace korva
