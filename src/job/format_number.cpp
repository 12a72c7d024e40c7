#include "job/format_number.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace korva {
namespace {

constexpr int kExtendedDigits = 18;

std::string PadLeft(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// round(|value| x 10^decimals), half up, as a decimal digit string without leading
// zeros, where |value| is digits x 10^exponent.
std::string ScaledDigits(const std::string& digits, long long exponent, std::size_t decimals) {
  // The last digit stands for 10^exponent; move it to 10^-decimals.
  const long long shift = exponent + static_cast<long long>(decimals);
  std::string scaled;
  if (shift >= 0) {
    scaled = digits + std::string(static_cast<std::size_t>(shift), '0');
  } else {
    const long long keep = static_cast<long long>(digits.size()) + shift;
    if (keep < 0) return "0";
    const auto kept = static_cast<std::size_t>(keep);
    scaled = digits.substr(0, kept);
    if (digits[kept] >= '5') {
      std::size_t k = scaled.size();
      while (k > 0 && scaled[k - 1] == '9') scaled[--k] = '0';
      if (k == 0)
        scaled.insert(0, 1, '1');
      else
        ++scaled[k - 1];
    }
  }
  const std::size_t nonZero = scaled.find_first_not_of('0');
  return nonZero == std::string::npos ? "0" : scaled.substr(nonZero);
}

// The digits and exponent of a scientific text "d.ddde-xx".
void ReadScientific(std::string_view text, std::string& digits, long long& exponent) {
  const std::size_t ePos = text.find('e');
  digits.clear();
  for (char c : text.substr(0, ePos))
    if (c != '.') digits += c;
  int power = 0;
  const std::string_view expText = text.substr(ePos + 1);
  const char* first = expText.data();
  if (*first == '+') ++first;
  std::from_chars(first, expText.data() + expText.size(), power);
  exponent = static_cast<long long>(power) - static_cast<long long>(digits.size()) + 1;
}

struct Mask {
  std::size_t integerPlaces = 0;
  std::size_t decimals = 0;
  bool hasPoint = false;
};

Mask MaskOf(const std::string& mask) {
  const std::size_t point = mask.find('.');
  Mask m;
  m.hasPoint = point != std::string::npos;
  m.integerPlaces = m.hasPoint ? point : mask.size();
  m.decimals = m.hasPoint ? mask.size() - point - 1 : 0;
  return m;
}

// The text of a value whose rounded magnitude is `scaled` units of 10^-decimals.
std::string Layout(const std::string& mask, bool negative, const std::string& scaled) {
  const Mask m = MaskOf(mask);
  std::string integerPart = "0";
  std::string fraction = scaled;
  if (scaled.size() > m.decimals) {
    integerPart = scaled.substr(0, scaled.size() - m.decimals);
    fraction = scaled.substr(scaled.size() - m.decimals);
  } else {
    fraction.insert(0, m.decimals - scaled.size(), '0');
  }

  std::string text = (negative && scaled != "0") ? "-" + integerPart : integerPart;
  const bool fits = text.size() <= m.integerPlaces;
  if (m.hasPoint) text += "." + fraction;
  if (!fits) return "%" + text;
  return PadLeft(text, mask.size());
}

std::string Infinite(const std::string& mask, bool negative) { return PadLeft(negative ? "%-INF" : "%INF", mask.size()); }

template <typename Real>
std::string Format(const std::string& mask, Real value) {
  if (std::isnan(value)) return PadLeft("%NAN", mask.size());
  if (std::isinf(value)) return Infinite(mask, value < 0);

  // Scientific notation, at most a few dozen characters even for the extremes of an 80-bit
  // real. A double is taken in its shortest round-trip form. An extended value is taken to
  // 18 significant digits: the calculator builds a typed number digit by digit, and the
  // few units in the last of its 20 digits that this loses would otherwise turn a typed
  // 3.14155 into 3.1415499999999999998 and show 3.1415.
  char buffer[128];
  const auto result =
      std::is_same_v<Real, long double>
          ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                          kExtendedDigits - 1)
          : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  std::string digits;
  long long exponent = 0;
  ReadScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), digits, exponent);
  return Layout(mask, value < 0, ScaledDigits(digits, exponent, MaskOf(mask).decimals));
}

}  // namespace

std::string FormatNumber(const std::string& mask, double value) { return Format(mask, value); }
std::string FormatNumber(const std::string& mask, long double value) { return Format(mask, value); }

std::string FormatNumber(const std::string& mask, const Decimal& value) {
  // Beyond every double: no line of a screen or a page could hold its digits.
  constexpr long long kLargestIntegerDigits = 400;
  if (static_cast<long long>(value.digits.size()) + value.exponent > kLargestIntegerDigits)
    return Infinite(mask, value.negative);
  return Layout(mask, value.negative, ScaledDigits(value.digits, value.exponent, MaskOf(mask).decimals));
}

}  // namespace korva
