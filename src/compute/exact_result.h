#pragma once
// The exact values of what a tool computes from: typed decimals and stored results, and
// back to a result. Only compute/ includes this header.
#include "compute/exact_number.h"
#include "job/result_value.h"

namespace korva {

// A typed decimal exactly; ProgramFault (overflow) for one beyond exact reach.
mpq_class ExactInput(const Decimal& typed);

// A result from its exact value; ProgramFault (overflow) beyond the double range.
ResultValue ExactResult(const mpq_class& exact);

}  // namespace korva
