#pragma once
// A result's exact value as text for readers outside the program (--history's CSV and
// JSON): as a decimal and as the rational it is.
#include <string>

#include "job/result_value.h"

namespace korva {

struct ExactText {
  // The exact value as a decimal when it has one that ends ("8.6", "-0.00125"); otherwise
  // rounded to kDecimalDigits significant digits and followed by "..."
  // ("0.333333333333333333333333333333...").
  std::string decimal;
  // In lowest terms, as GMP writes it: "43/5", "-7", "0".
  std::string rational;
};

constexpr int kDecimalDigits = 30;

// The result's exact value as both texts.
ExactText ExactTextOf(const ResultValue& result);

}  // namespace korva
