#include "job/text_to_number.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace korva {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Saturating the exponent keeps the arithmetic below far from overflow for any length of
// text.
constexpr long long kExponentLimit = kDecimalExponentLimit;

// The value is 0.<significant> x 10^exponent, significant without leading or trailing
// zeros (empty for 0).
struct Reading {
  bool negative = false;
  std::string significant;
  long long exponent = 0;
  std::size_t end = 0;  // where reading stopped
  bool anyDigit = false;
};

Reading Read(const std::string& text) {
  Reading reading;
  const std::size_t n = text.size();
  std::size_t i = 0;
  const auto stop = [&] {
    reading.end = i;
    return reading;
  };
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // The value is 0.<significant> x 10^exponent; leading zeros are dropped here so that the
  // conversion below sees a short, normalised text whatever was typed.
  std::string significant;
  long long exponent = 0;
  bool anyDigit = false;
  for (; i < n && IsDigit(text[i]); ++i) {
    anyDigit = true;
    if (significant.empty() && text[i] == '0') continue;
    significant += text[i];
    if (exponent < kExponentLimit) ++exponent;
  }
  if (i < n && text[i] == '.') {
    ++i;
    for (; i < n && IsDigit(text[i]); ++i) {
      anyDigit = true;
      if (significant.empty() && text[i] == '0') {
        if (exponent > -kExponentLimit) --exponent;
        continue;
      }
      significant += text[i];
    }
  }
  reading.anyDigit = anyDigit;
  if (!anyDigit) return stop();

  // The exponent counts only when at least one digit follows E and its sign.
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      expNegative = text[j] == '-';
      ++j;
    }
    if (j < n && IsDigit(text[j])) {
      long long typed = 0;
      for (; j < n && IsDigit(text[j]); ++j)
        if (typed < kExponentLimit) typed = typed * 10 + (text[j] - '0');
      exponent += expNegative ? -typed : typed;
      i = j;
    }
  }

  while (!significant.empty() && significant.back() == '0') significant.pop_back();
  if (!significant.empty()) {
    reading.negative = negative;
    reading.significant = std::move(significant);
    reading.exponent = exponent;
  }
  return stop();
}

}  // namespace

Decimal TextDecimal(const std::string& text) {
  Reading reading = Read(text);
  Decimal decimal;
  if (reading.significant.empty()) return decimal;
  decimal.negative = reading.negative;
  decimal.exponent = reading.exponent - static_cast<long long>(reading.significant.size());
  decimal.digits = std::move(reading.significant);
  return decimal;
}

double TextToNumber(const std::string& text) {
  const Reading reading = Read(text);
  if (reading.significant.empty()) return 0;
  const double infinity = reading.negative ? -std::numeric_limits<double>::infinity()
                                           : std::numeric_limits<double>::infinity();
  if (reading.exponent > 400) return infinity;
  if (reading.exponent < -400) return 0;

  const std::string clean = "0." + reading.significant + "e" + std::to_string(reading.exponent);
  double value = 0;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) return reading.exponent > 0 ? infinity : 0;
  if (error != std::errc{}) return 0;
  return reading.negative ? -value : value;
}

std::string DecimalText(const Decimal& decimal) {
  if (decimal.IsZero()) return "0";
  const std::string sign = decimal.negative ? "-" : "";
  const long long size = static_cast<long long>(decimal.digits.size());
  constexpr long long kPlainReach = 40;
  if (decimal.exponent > kPlainReach || decimal.exponent + size < -kPlainReach)
    return sign + decimal.digits + "E" + std::to_string(decimal.exponent);
  if (decimal.exponent >= 0) return sign + decimal.digits + std::string(static_cast<std::size_t>(decimal.exponent), '0');
  const long long point = size + decimal.exponent;  // digits before the point
  if (point > 0)
    return sign + decimal.digits.substr(0, static_cast<std::size_t>(point)) + "." +
           decimal.digits.substr(static_cast<std::size_t>(point));
  return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + decimal.digits;
}

bool IsNumberText(const std::string& text) {
  const Reading reading = Read(text);
  const std::size_t rest = text.find_first_not_of(' ', reading.end);
  if (rest != std::string::npos) return false;
  return reading.anyDigit || text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace korva
