#pragma once
// Exact rationals for the computation and the decisions. Only compute/ includes this
// header: it is where GMP comes in.
#include <gmpxx.h>

#include "job/decimal.h"
#include "job/rational.h"
#include "job/result_value.h"

namespace korva {

struct Rational::Value {
  mpq_class number;
};

// The number a Rational holds, and a Rational of a number.
const mpq_class& ExactOf(const Rational& rational);
Rational RationalOf(mpq_class number);

// Whether a decimal is small enough in digits and in exponent to be worked with exactly
// (every typed text is, by far: a field holds six characters). Beyond it a number is
// taken as out of range, so that a text from a job file made by hand cannot make the
// arithmetic run for minutes.
bool WithinExactReach(const Decimal& decimal);

// A decimal's value. It must be within exact reach.
// 10 to the given power, exactly.
mpz_class PowerOfTen(unsigned long exponent);

mpq_class ExactOf(const Decimal& decimal);

// The double nearest to a rational, ties to even; an infinity of its sign when it lies
// beyond the largest double.
double NearestDouble(const mpq_class& value);

// A result's exact value.
inline const mpq_class& ExactOf(const ResultValue& result) { return ExactOf(result.exact); }

// A result of the computation: the value and its nearest double.
ResultValue ResultOf(const mpq_class& value);

}  // namespace korva
