#include "compute/exact_result.h"

#include <cmath>

#include "job/fault.h"

namespace korva {

mpq_class ExactInput(const Decimal& typed) {
  if (!WithinExactReach(typed)) throw ProgramFault(kFaultOverflow);
  return ExactOf(typed);
}

ResultValue ExactResult(const mpq_class& exact) {
  ResultValue result = ResultOf(exact);
  if (!std::isfinite(result.value)) throw ProgramFault(kFaultOverflow);
  return result;
}

}  // namespace korva
