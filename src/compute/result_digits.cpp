/*
 * Turns a result into text by rounding its exact rational with whole-number arithmetic and handing
 * the finished digits to FormatNumber. ShownDouble works back from that text: it looks for a
 * double that FormatNumber alone would print the same way.
 */
#include "compute/result_digits.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "compute/exact_number.h"
#include "job/format_number.h"

namespace korva {

namespace {

// Counts the characters after the point: "###.##" gives 2, a mask without a point 0.
std::size_t Decimals(const std::string& mask) {
  const std::size_t point = mask.find('.');
  return point == std::string::npos ? 0 : mask.size() - point - 1;
}

}  // namespace

std::string FormatResult(const std::string& mask, const ResultValue& result) {
  if (!HasExactValue(result)) return FormatNumber(mask, result.value);
  const mpq_class value = ExactOf(result);
  const mpz_class scale = PowerOfTen(Decimals(mask));
  // round(|value| x 10^decimals) half up: floor(|value| x 10^decimals + 1/2).
  const mpq_class scaled = abs(value) * scale + mpq_class(1, 2);
  mpz_class units;
  // For 2.675 under two decimals, scaled is 267.5 + 0.5 = 268, giving digits "268" with exponent
  // -2. The nearest double lies just below 2.675 and would round to 2.67.
  mpz_fdiv_q(units.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  Decimal rounded;
  // A value that rounds to 0 skips this block, so no minus sign is set for it.
  if (units != 0) {
    rounded.negative = sgn(value) < 0;
    rounded.digits = units.get_str();
    rounded.exponent = -static_cast<long long>(Decimals(mask));
  }
  return FormatNumber(mask, rounded);
}

double ShownDouble(const std::string& mask, const ResultValue& result) {
  const double nearest = result.value;
  // An infinity or NaN must leave here, since mpq_class(nearest) below needs a finite double.
  if (result.exact.empty() || !std::isfinite(nearest)) return nearest;  // its digits are its own
  const mpq_class exact = ExactOf(result);
  const std::string shown = FormatResult(mask, result);
  // The sign is compared besides the text, because a tiny value and 0 can show the same digits.
  const auto agrees = [&](double d) { return (d > 0) - (d < 0) == sgn(exact) && FormatNumber(mask, d) == shown; };
  if (agrees(nearest)) return nearest;
  // The exact value lies between the nearest double and its neighbour on the exact side.
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double neighbour = std::nextafter(nearest, exact > mpq_class(nearest) ? kInfinity : -kInfinity);
  return agrees(neighbour) ? neighbour : nearest;
}

}  // namespace korva
