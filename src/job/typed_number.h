#pragma once
// A number the user types, in the one form the job keeps it: the text as typed, and its
// exact decimal, read once when the field stores the text.
#include <string>

#include "job/decimal.h"

namespace korva {

struct TypedNumber {
  std::string text;
  Decimal value;

  TypedNumber() = default;
  // The text as typed, read as TextDecimal reads it (a text that is no number reads as 0;
  // the checks say whether it is one).
  TypedNumber(const char* typed);  // NOLINT(google-explicit-constructor): a typed text
  explicit TypedNumber(std::string typed);
  // A number is typed as its text: TypedNumber("0"), not 0 (which would be a null text).
  TypedNumber(int) = delete;

  bool IsEmpty() const { return text.empty(); }
  friend bool operator==(const TypedNumber&, const TypedNumber&) = default;
};

// A number field's value: its decimal, with the decimal's plain form as its text ("10.5"
// for digits 10.50), and no text for 0 (the field then shows only its point).
TypedNumber FieldNumber(const Decimal& value);

// The nearest double of an entry's decimal, for what draws or formats it; an infinity of
// its sign beyond the double range.
double NearestDouble(const Decimal& decimal);
inline double NearestDouble(const TypedNumber& entry) { return NearestDouble(entry.value); }

}  // namespace korva
