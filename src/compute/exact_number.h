#pragma once
// Exact rationals for the computation and the decisions. Only compute/ includes this
// header: it is where GMP comes in.
#include <gmpxx.h>

#include "job/decimal.h"
#include "job/result_value.h"

namespace korva {

// Whether a decimal is small enough in digits and in exponent to be worked with exactly
// (every typed text is, by far: a field holds six characters). Beyond it a number is
// taken as out of range, so that a text from a job file made by hand cannot make the
// arithmetic run for minutes.
bool WithinExactReach(const Decimal& decimal);

// A decimal's value. It must be within exact reach.
// 10 to the given power, exactly.
mpz_class PowerOfTen(unsigned long exponent);

mpq_class ExactOf(const Decimal& decimal);

// The decimal a finite double stands for (job/text_to_number.h, DoubleDecimal): what a
// number field holds.
mpq_class ExactDecimal(double value);

// The double nearest to a rational, ties to even; an infinity of its sign when it lies
// beyond the largest double.
double NearestDouble(const mpq_class& value);

// A result's exact value: its exact text, or, when it has none (or one that is not a
// rational, from a job file made by hand), the decimal of its double. Raises
// std::invalid_argument when that double is not finite: HasExactValue says beforehand.
mpq_class ExactOf(const ResultValue& result);
bool HasExactValue(const ResultValue& result);

// A result of the computation: the value and its nearest double.
ResultValue ResultOf(const mpq_class& value);

}  // namespace korva
