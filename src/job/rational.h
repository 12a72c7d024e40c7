#pragma once
// An exact rational number held as a value. The arithmetic stays in compute/ (GMP): this
// class only carries a number from where it is made to where it is decided on, shown or
// stored, so that no one reads it back from a text.
#include <memory>
#include <optional>
#include <string>

#include "job/decimal.h"

namespace korva {

class Rational {
 public:
  // The number itself; defined where GMP is (compute/exact_number.h).
  struct Value;

  Rational() = default;  // 0
  explicit Rational(std::shared_ptr<const Value> value) : value_(std::move(value)) {}

  // Null for 0.
  const Value* Get() const { return value_.get(); }

  // In lowest terms, as GMP writes it: "43/5", "-7", "0".
  std::string Text() const;
  // A text of that form (any sign and terms); nothing for one that is not a rational.
  static std::optional<Rational> FromText(const std::string& text);
  static Rational Of(const Decimal& decimal);

  // The double nearest it, ties to even; an infinity of its sign beyond the double range.
  double Nearest() const;

  friend bool operator==(const Rational& a, const Rational& b);

 private:
  std::shared_ptr<const Value> value_;
};

}  // namespace korva
