#include "compute/thermal_growth.h"

#include <array>

#include "compute/exact_number.h"
#include "compute/exact_text.h"
#include "job/text_to_number.h"

namespace korva {

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// |value| rounded half up to `decimals` places, as a decimal without trailing zeros.
std::string Rounded(const mpq_class& value, unsigned long decimals) {
  const mpz_class scale = PowerOfTen(decimals);
  const mpq_class scaled = abs(value) * scale;
  mpz_class n = (scaled.get_num() * 2 + scaled.get_den()) / (scaled.get_den() * 2);
  std::string digits = n.get_str();
  if (decimals > 0) {
    if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
    digits.insert(digits.size() - decimals, ".");
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
  }
  return (sgn(value) < 0 && n != 0 ? "-" : "") + digits;
}

}  // namespace

MachineGrowth GrowthOf(const MachineHeat& heat, int divisor) {
  const std::array<const std::string*, 4> texts = {&heat.height, &heat.coefficient, &heat.ambient, &heat.running};
  int typed = 0;
  for (const std::string* text : texts) typed += Blank(*text) ? 0 : 1;
  if (typed == 0) return {HeatState::kNone, ResultOf(0)};
  std::array<mpq_class, 4> value;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = *texts[i];
    if (Blank(text)) continue;
    const Decimal decimal = TextDecimal(text);
    if (!IsNumberText(text) || !WithinExactReach(decimal)) return {HeatState::kNotANumber, ResultOf(0)};
    value[i] = ExactOf(decimal);
  }
  if (typed < 4) return {HeatState::kIncomplete, ResultOf(0)};
  const mpq_class growth = value[1] * value[0] * (value[3] - value[2]) / divisor;
  return {HeatState::kGrowth, ResultOf(growth)};
}

ResultValue ColdOffset(const ResultValue& stationaryGrowth, const ResultValue& moveableGrowth) {
  return ResultOf(ExactOf(stationaryGrowth) - ExactOf(moveableGrowth));
}

FieldFigure FieldFigureOf(const ResultValue& value, std::size_t width) {
  const std::string exact = ExactTextOf(value).decimal;
  if (exact.size() <= width) return {exact, false, true};
  const mpq_class v = ExactOf(value);
  for (unsigned long decimals = static_cast<unsigned long>(width); decimals-- > 0;) {
    const std::string text = Rounded(v, decimals);
    if (text.size() <= width) return {text, true, true};
  }
  return {exact, false, false};
}

std::string SignedExact(const ResultValue& value) {
  const std::string exact = ExactTextOf(value).decimal;
  return sgn(ExactOf(value)) > 0 ? "+" + exact : exact;
}

}  // namespace korva
