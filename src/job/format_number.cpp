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

// round(|value| x 10^decimals) as a decimal digit string without leading zeros, from the
// shortest digits that read back as the value: "d.ddd" times 10^exponent.
std::string ScaledDigits(std::string_view shortest, std::size_t decimals) {
  const std::size_t ePos = shortest.find('e');
  std::string digits;
  for (char c : shortest.substr(0, ePos))
    if (c != '.') digits += c;
  int exponent = 0;
  const std::string_view expText = shortest.substr(ePos + 1);
  const char* first = expText.data();
  if (*first == '+') ++first;
  std::from_chars(first, expText.data() + expText.size(), exponent);

  // The last digit of `digits` stands for 10^(exponent - count + 1); move it to 10^-decimals.
  const long long shift = static_cast<long long>(exponent) - static_cast<long long>(digits.size()) + 1 +
                          static_cast<long long>(decimals);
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

template <typename Real>
std::string Format(const std::string& mask, Real value) {
  if (std::isnan(value)) return PadLeft("%NAN", mask.size());
  if (std::isinf(value)) return PadLeft(value < 0 ? "%-INF" : "%INF", mask.size());

  const std::size_t point = mask.find('.');
  const bool hasPoint = point != std::string::npos;
  const std::size_t integerPlaces = hasPoint ? point : mask.size();
  const std::size_t decimals = hasPoint ? mask.size() - point - 1 : 0;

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
  const std::string scaled = ScaledDigits(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), decimals);

  std::string integerPart = "0";
  std::string fraction = scaled;
  if (scaled.size() > decimals) {
    integerPart = scaled.substr(0, scaled.size() - decimals);
    fraction = scaled.substr(scaled.size() - decimals);
  } else {
    fraction.insert(0, decimals - scaled.size(), '0');
  }

  std::string text = (value < 0 && scaled != "0") ? "-" + integerPart : integerPart;
  const bool fits = text.size() <= integerPlaces;
  if (hasPoint) text += "." + fraction;
  if (!fits) return "%" + text;
  return PadLeft(text, mask.size());
}

}  // namespace

std::string FormatNumber(const std::string& mask, double value) { return Format(mask, value); }
std::string FormatNumber(const std::string& mask, long double value) { return Format(mask, value); }

}  // namespace korva
