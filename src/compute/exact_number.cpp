#include "compute/exact_number.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>


namespace korva {

namespace {

long BitLength(const mpz_class& n) { return static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)); }

mpz_class ShiftedLeft(const mpz_class& n, long bits) {
  mpz_class shifted;
  mpz_mul_2exp(shifted.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(bits));
  return shifted;
}

}  // namespace

mpz_class PowerOfTen(unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

bool WithinExactReach(const Decimal& decimal) {
  constexpr long long kReach = 100000;  // decimal digits
  const long long exponent = decimal.exponent < 0 ? -decimal.exponent : decimal.exponent;
  return static_cast<long long>(decimal.digits.size()) <= kReach && exponent <= kReach;
}

mpq_class ExactOf(const Decimal& decimal) {
  if (decimal.IsZero()) return 0;
  mpq_class exact(mpz_class(decimal.digits, 10));
  // Digits "125" with exponent -2 become 125/100, kept in lowest terms as 5/4.
  if (decimal.exponent >= 0) {
    exact *= PowerOfTen(static_cast<unsigned long>(decimal.exponent));
  } else {
    exact /= PowerOfTen(static_cast<unsigned long>(-decimal.exponent));
  }
  return decimal.negative ? mpq_class(-exact) : exact;
}

double NearestDouble(const mpq_class& value) {
  const int sign = sgn(value);
  if (sign == 0) return 0.0;
  const mpz_class numerator = abs(value.get_num());
  const mpz_class& denominator = value.get_den();

  // The binary exponent: 2^power <= |value| < 2^(power + 1).
  const long estimate = BitLength(numerator) - BitLength(denominator);
  // The bit lengths give the exponent to within one, and this comparison settles it: for 1/3 the
  // estimate is -1, but 1 shifted left once is 2, less than 3, so power is -2.
  const bool atLeast = estimate >= 0 ? numerator >= ShiftedLeft(denominator, estimate)
                                     : ShiftedLeft(numerator, -estimate) >= denominator;
  const long power = atLeast ? estimate : estimate - 1;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (power > std::numeric_limits<double>::max_exponent - 1) return sign < 0 ? -kInfinity : kInfinity;

  // The significand counts units of 2^-scale: 53 bits for a normal double, fewer below
  // the smallest normal one, whose units are all 2^-1074.
  constexpr long kSubnormalScale = 1074;
  const long scale = power < std::numeric_limits<double>::min_exponent - 1 ? kSubnormalScale : 52 - power;
  // A negative scale shifts the denominator instead, so both sides stay integers and only the
  // remainder is left to round.
  const mpz_class scaledNumerator = scale >= 0 ? ShiftedLeft(numerator, scale) : numerator;
  const mpz_class scaledDenominator = scale >= 0 ? denominator : ShiftedLeft(denominator, -scale);
  mpz_class significand;
  mpz_class remainder;
  mpz_fdiv_qr(significand.get_mpz_t(), remainder.get_mpz_t(), scaledNumerator.get_mpz_t(),
              scaledDenominator.get_mpz_t());
  // Twice the remainder against the divisor tells whether the rest is below, at or above half a
  // unit. For 2^53 + 1 the scale is -1, giving significand 2^52 and remainder 1 of 2: a tie, so
  // the even 2^52 stays and the result is 2^53.
  const int half = cmp(ShiftedLeft(remainder, 1), scaledDenominator);
  if (half > 0 || (half == 0 && mpz_odd_p(significand.get_mpz_t()) != 0)) ++significand;

  // At most 2^53, so the conversion is exact; ldexp gives the infinity when rounding up
  // carried past the largest double.
  const double magnitude = std::ldexp(significand.get_d(), static_cast<int>(-scale));
  return sign < 0 ? -magnitude : magnitude;
}

ResultValue ResultOf(const mpq_class& value) {
  ResultValue result;
  result.value = NearestDouble(value);
  result.exact = RationalOf(value);
  return result;
}

}  // namespace korva
