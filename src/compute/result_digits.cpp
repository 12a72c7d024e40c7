#include "compute/result_digits.h"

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
  const mpq_class& value = ExactOf(result);
  const mpz_class scale = PowerOfTen(Decimals(mask));
  // round(|value| x 10^decimals) half up: floor(|value| x 10^decimals + 1/2).
  const mpq_class scaled = abs(value) * scale + mpq_class(1, 2);
  mpz_class units;
  mpz_fdiv_q(units.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  Decimal rounded;
  if (units != 0) {
    rounded.negative = sgn(value) < 0;
    rounded.digits = units.get_str();
    rounded.exponent = -static_cast<long long>(Decimals(mask));
  }
  return FormatNumber(mask, rounded);
}

double DrawnDouble(const ResultValue& result) {
  const int sign = sgn(ExactOf(result));
  if (result.value != 0 || sign == 0) return result.value;
  const double least = std::numeric_limits<double>::denorm_min();
  return sign > 0 ? least : -least;
}

}  // namespace korva
