#include "compute/soft_foot.h"

#include <cmath>

#include "compute/exact_number.h"
#include "job/text_to_number.h"

namespace korva {

SoftFootCheck CheckSoftFoot(const std::array<std::string, 4>& readingTexts, double limit) {
  SoftFootCheck check;
  const mpq_class bound = ExactDecimal(limit);
  mpq_class largest = 0;
  for (std::size_t foot = 0; foot < readingTexts.size(); ++foot) {
    const std::string& text = readingTexts[foot];
    if (text.find_first_not_of(' ') == std::string::npos) continue;  // kNotRead
    const double reading = TextToNumber(text);
    if (!IsNumberText(text) || !std::isfinite(reading)) {
      check.verdict[foot] = FootVerdict::kNotANumber;
      continue;
    }
    // A dial mounted the other way round reads the same lift as a negative number.
    const double amount = std::fabs(reading);
    const mpq_class exact = ExactDecimal(amount);
    check.amount[foot] = amount;
    check.verdict[foot] = exact > bound ? FootVerdict::kSoft : FootVerdict::kSound;
    if (exact > largest) {
      largest = exact;
      check.worst = static_cast<int>(foot);
    }
  }
  return check;
}

}  // namespace korva
