#include "compute/soft_foot.h"

#include <cmath>

#include "compute/exact_number.h"
#include "job/format_number.h"
#include "job/text_to_number.h"

namespace korva {

SoftFootCheck CheckSoftFoot(const std::array<TypedNumber, 4>& readings, const Decimal& limit) {
  SoftFootCheck check;
  const mpq_class bound = ExactOf(limit);
  mpq_class largest = 0;
  for (std::size_t foot = 0; foot < readings.size(); ++foot) {
    const std::string& text = readings[foot].text;
    if (text.find_first_not_of(' ') == std::string::npos) continue;  // kNotRead
    if (!IsNumberText(text) || !std::isfinite(NearestDouble(readings[foot])) || !WithinExactReach(readings[foot].value)) {
      check.verdict[foot] = FootVerdict::kNotANumber;
      continue;
    }
    // A dial mounted the other way round reads the same lift as a negative number.
    Decimal amount = readings[foot].value;
    amount.negative = false;
    const mpq_class exact = ExactOf(amount);
    check.amount[foot] = amount;
    check.verdict[foot] = exact > bound ? FootVerdict::kSoft : FootVerdict::kSound;
    if (exact > largest) {
      largest = exact;
      check.worst = static_cast<int>(foot);
    }
  }
  return check;
}

std::string SoftFootAmount(const Decimal& amount) {
  const std::string text = FormatNumber("###.##", NearestDouble(amount));
  return text.substr(text.find_first_not_of(' '));
}

std::string SoftFootSummary(const std::array<TypedNumber, 4>& readings, const Decimal& limit) {
  const SoftFootCheck check = CheckSoftFoot(readings, limit);
  std::string line;
  for (std::size_t foot = 0; foot < readings.size(); ++foot) {
    if (check.verdict[foot] == FootVerdict::kNotRead) continue;
    if (!line.empty()) line += ", ";
    const std::string& text = readings[foot].text;
    line += std::string(kFootNames[foot]) + " " + text.substr(text.find_first_not_of(' '));
    line.erase(line.find_last_not_of(' ') + 1);
    if (check.verdict[foot] == FootVerdict::kNotANumber) line += " (not a number)";
    if (check.verdict[foot] == FootVerdict::kSoft) line += " SOFT FOOT (shim " + SoftFootAmount(check.amount[foot]) + ")";
  }
  if (check.worst >= 0) line += std::string("; worst ") + kFootNames[static_cast<std::size_t>(check.worst)];
  return line;
}

}  // namespace korva
