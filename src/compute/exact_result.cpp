/*
 * Converts typed numbers and results to exact rationals and back, raising the overflow fault for a
 * typed number or a new result that is not finite.
 */
#include "compute/exact_result.h"

#include <cmath>

#include "job/fault.h"

namespace korva {

mpq_class ExactInput(double typed) {
  if (!std::isfinite(typed)) throw ProgramFault(kFaultOverflow);
  return ExactDecimal(typed);
}

mpq_class ExactInput(const ResultValue& result) {
  // An infinite double gets past this check when it has exact text, which ExactOf reads first.
  if (result.exact.empty() && !std::isfinite(result.value)) throw ProgramFault(kFaultOverflow);
  return ExactOf(result);
}

ResultValue ExactResult(const mpq_class& exact) {
  ResultValue result(NearestDouble(exact));
  if (!std::isfinite(result.value)) throw ProgramFault(kFaultOverflow);
  result.exact = exact.get_str();
  return result;
}

}  // namespace korva
