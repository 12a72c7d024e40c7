#pragma once
// Exact rationals for the computation and the decisions. Only compute/ includes this
// header: it is where GMP comes in.
#include <gmpxx.h>

#include "job/result_value.h"

namespace korva {

// The decimal a finite double stands for: its shortest form that reads back as the same
// double. Every number this program stores came from a typed decimal of at most six
// significant digits (a reading or sag text, a number field), and each such decimal in the
// range of normal doubles is its double's shortest form: this is exactly what was typed.
mpq_class ExactDecimal(double value);

// The double nearest to a rational, ties to even; an infinity of its sign when it lies
// beyond the largest double.
double NearestDouble(const mpq_class& value);

// A result's exact value: its exact text, or, when it has none, the decimal of its double.
// The double must then be finite.
mpq_class ExactOf(const ResultValue& result);

}  // namespace korva
