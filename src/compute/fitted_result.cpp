#include "compute/fitted_result.h"

#include <cmath>
#include <cstdio>

#include "compute/result_digits.h"

namespace korva {

namespace {

std::string PadLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// "4.2E+10" as "4.2E10", "1E-05" as "1E-5".
std::string ShortExponent(double value, int precision) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*E", precision, value);
  std::string text(buffer);
  const std::size_t e = text.find('E');
  if (e == std::string::npos) return text;
  std::string exponent = text.substr(e + 1);
  const bool negative = exponent[0] == '-';
  exponent.erase(0, exponent.find_first_not_of("+-0"));
  if (exponent.empty()) exponent = "0";
  return text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

}  // namespace

std::string FittedResult(const std::string& mask, const ResultValue& result, std::size_t width) {
  const std::string text = FormatResult(mask, result);
  if (text.size() <= width && text.find('%') == std::string::npos) return PadLeft(text, width);
  if (!std::isfinite(result.value)) return text;
  const std::size_t point = mask.find('.');
  const std::size_t decimals = point == std::string::npos ? 0 : mask.size() - point - 1;
  for (std::size_t d = decimals + 1; d-- > 0;) {
    if (d > 0 && d + 2 > width) continue;
    const std::string wide = std::string(width - (d > 0 ? d + 1 : 0), '#') + (d > 0 ? "." + std::string(d, '#') : "");
    const std::string fitted = FormatResult(wide, result);
    if (fitted.find('%') == std::string::npos) return fitted;
  }
  for (int precision = 3; precision >= 0; --precision) {
    const std::string fitted = ShortExponent(result.value, precision);
    if (fitted.size() <= width) return PadLeft(fitted, width);
  }
  return ShortExponent(result.value, 0);
}

}  // namespace korva
