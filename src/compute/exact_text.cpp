#include "compute/exact_text.h"

#include <cstddef>

#include "compute/exact_number.h"

namespace korva {

namespace {

// The digits of n with a point before the last `decimals` of them, and no zeros after the
// point's last digit.
std::string WithPoint(const mpz_class& n, long decimals) {
  std::string digits = n.get_str();
  if (decimals <= 0) return digits + std::string(static_cast<std::size_t>(-decimals), '0');
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places - digits.size() + 1, '0');
  digits.insert(digits.size() - places, ".");
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

// How many decimals the value needs when its denominator has no prime factor but 2 and 5;
// -1 when the decimal never ends.
long EndingDecimals(const mpz_class& denominator) {
  mpz_class rest = denominator;
  long twos = 0;
  long fives = 0;
  while (mpz_divisible_ui_p(rest.get_mpz_t(), 2) != 0) {
    rest /= 2;
    ++twos;
  }
  while (mpz_divisible_ui_p(rest.get_mpz_t(), 5) != 0) {
    rest /= 5;
    ++fives;
  }
  if (rest != 1) return -1;
  return twos > fives ? twos : fives;
}

// |value| * 10^scale rounded to the nearest integer (a decimal that never ends has no tie).
mpz_class Scaled(const mpq_class& magnitude, long scale) {
  mpq_class scaled = magnitude;
  if (scale >= 0) {
    scaled *= PowerOfTen(static_cast<unsigned long>(scale));
  } else {
    scaled /= PowerOfTen(static_cast<unsigned long>(-scale));
  }
  mpz_class rounded = scaled.get_num() * 2 + scaled.get_den();
  rounded /= scaled.get_den() * 2;
  return rounded;
}

std::string DecimalText(const mpq_class& value) {
  const mpq_class magnitude = abs(value);
  const std::string sign = sgn(value) < 0 ? "-" : "";
  const long decimals = EndingDecimals(magnitude.get_den());
  if (decimals >= 0) {
    const mpz_class digits = magnitude.get_num() * PowerOfTen(static_cast<unsigned long>(decimals)) /
                             magnitude.get_den();
    return sign + WithPoint(digits, decimals);
  }
  // The scale that leaves kDecimalDigits digits before the point: first from the lengths
  // of the numerator and denominator, then put right by a step or two.
  long scale = kDecimalDigits - static_cast<long>(mpz_sizeinbase(magnitude.get_num().get_mpz_t(), 10)) +
               static_cast<long>(mpz_sizeinbase(magnitude.get_den().get_mpz_t(), 10));
  const mpz_class top = PowerOfTen(kDecimalDigits);
  const mpz_class bottom = PowerOfTen(kDecimalDigits - 1);
  mpz_class digits = Scaled(magnitude, scale);
  while (digits >= top) digits = Scaled(magnitude, --scale);
  while (digits < bottom) digits = Scaled(magnitude, ++scale);
  return sign + WithPoint(digits, scale) + "...";
}

}  // namespace

ExactText ExactTextOf(const ResultValue& result) {
  const mpq_class exact = ExactOf(result);
  return {DecimalText(exact), exact.get_str()};
}

}  // namespace korva
