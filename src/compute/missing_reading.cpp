#include "compute/missing_reading.h"

#include "compute/exact_number.h"
#include "compute/exact_text.h"
#include "job/text_to_number.h"

namespace korva {

FilledReading FillMissingReading(const std::array<std::string, 4>& dial, std::size_t missing, std::size_t width) {
  std::array<mpq_class, 4> value;
  for (std::size_t p = 0; p < dial.size(); ++p) {
    if (p == missing) continue;
    const Decimal decimal = TextDecimal(dial[p]);
    if (!IsNumberText(dial[p]) || !WithinExactReach(decimal)) return {FilledReading::Outcome::kNotANumber, "", p};
    value[p] = ExactOf(decimal);
  }
  // The missing one is the side of the rule it stands on, less its partner there.
  const std::size_t partner = (missing + 2) % 4;
  const mpq_class filled = value[(missing + 1) % 4] + value[(missing + 3) % 4] - value[partner];
  const std::string text = ExactTextOf(ResultOf(filled)).decimal;
  if (text.size() > width) return {FilledReading::Outcome::kTooLong, text, missing};
  return {FilledReading::Outcome::kFilled, text, missing};
}

}  // namespace korva
