#include "job/typed_number.h"

#include <utility>

#include "job/text_to_number.h"

namespace korva {

TypedNumber::TypedNumber(const char* typed) : TypedNumber(std::string(typed)) {}

TypedNumber::TypedNumber(std::string typed) : text(std::move(typed)), value(TextDecimal(text)) {}

TypedNumber FieldNumber(const Decimal& value) {
  TypedNumber number;
  if (!value.IsZero()) number.text = DecimalText(value);
  number.value = value;
  return number;
}

double NearestDouble(const Decimal& decimal) {
  if (decimal.IsZero()) return 0;
  return TextToNumber((decimal.negative ? "-" : "") + decimal.digits + "e" + std::to_string(decimal.exponent));
}

}  // namespace korva
