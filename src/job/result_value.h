#pragma once
// A result of the computation in the two forms it is used in.
#include <string>

namespace korva {

// `value` is the nearest double of the result: what the screens and the report show.
// `exact` is the result itself, a rational in GMP's text form ("43/5", "-7"): what the
// verdicts and the directions of the moves are decided on, so that a result equal to its
// tolerance, or exactly 0, is judged as the arithmetic of the typed decimals says. A value
// assigned as a double has no exact text and stands for the decimal it shows.
struct ResultValue {
  double value = 0;
  std::string exact;

  ResultValue() = default;
  ResultValue(double shown) : value(shown) {}  // NOLINT(google-explicit-constructor): reads as a double
  operator double() const { return value; }    // NOLINT(google-explicit-constructor)
};

}  // namespace korva
