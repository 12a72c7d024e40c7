#include "job/text_to_number.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace korva {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this are outside every double whatever the digits; saturating here
// keeps the arithmetic below far from overflow for any length of text.
constexpr long long kExponentLimit = 100000000;

struct Reading {
  double value = 0;
  std::size_t end = 0;  // where reading stopped
  bool anyDigit = false;
};

Reading Read(const std::string& text) {
  Reading reading;
  const std::size_t n = text.size();
  std::size_t i = 0;
  const auto stop = [&](double value) {
    reading.value = value;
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
  if (!anyDigit) return stop(0);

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
  if (significant.empty()) return stop(0);

  const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
  if (exponent > 400) return stop(infinity);
  if (exponent < -400) return stop(0);

  std::string clean = "0." + significant + "e" + std::to_string(exponent);
  double value = 0;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) return stop(exponent > 0 ? infinity : 0);
  if (error != std::errc{}) return stop(0);
  return stop(negative ? -value : value);
}

}  // namespace

double TextToNumber(const std::string& text) { return Read(text).value; }

bool IsNumberText(const std::string& text) {
  const Reading reading = Read(text);
  const std::size_t rest = text.find_first_not_of(' ', reading.end);
  if (rest != std::string::npos) return false;
  return reading.anyDigit || text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace korva
