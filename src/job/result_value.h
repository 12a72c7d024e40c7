#pragma once
// A result of the computation in the two forms it is used in.
#include <string>

namespace korva {

// `exact` is the result itself, a rational in GMP's text form ("43/5", "-7"): what the
// verdicts, the directions of the moves and the digits shown are taken from, so that a
// result equal to its tolerance, exactly 0 or a shade below a rounding edge is judged and
// shown as the arithmetic of the typed decimals says. `value` is its nearest double, for
// what only needs a double (the graph's drawing, the history). A value assigned as a double
// has no exact text and stands for the decimal it shows. There is no conversion to double:
// reading `value` is the one, explicit, way to it.
struct ResultValue {
  double value = 0;
  std::string exact;

  ResultValue() = default;
  ResultValue(double shown) : value(shown) {}  // NOLINT(google-explicit-constructor): reads as a double

  friend bool operator==(const ResultValue&, const ResultValue&) = default;
};

}  // namespace korva
