#pragma once
// A result of the computation in the two forms it is used in.
#include "job/rational.h"

namespace korva {

// `exact` is the result itself: what the verdicts, the directions of the moves and the
// digits shown are taken from, so that a result equal to its tolerance, exactly 0 or a
// shade below a rounding edge is judged and shown as the arithmetic of the typed decimals
// says. `value` is its nearest double, for what only needs a double (the graph's drawing,
// the history). Results are made from their exact value (compute/exact_number.h,
// ResultOf), which sets both.
struct ResultValue {
  double value = 0;
  Rational exact;

  friend bool operator==(const ResultValue&, const ResultValue&) = default;
};

}  // namespace korva
