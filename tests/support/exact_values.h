#pragma once
// Values as the tests write them: a result from its exact text ("43/5", "-7") or from a
// decimal ("8.6"), and a typed number from a double of a table of cases (its shortest
// text, as a person would type it).
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "job/rational.h"
#include "job/result_value.h"
#include "job/text_to_number.h"
#include "job/typed_number.h"

namespace korva::test {

inline ResultValue Result(const std::string& exact) {
  std::optional<Rational> rational = Rational::FromText(exact);
  if (!rational) rational = Rational::Of(TextDecimal(exact));
  return {rational->Nearest(), *rational};
}

inline ResultValue Result(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return Result(std::string(text, end));
}

inline TypedNumber TypedOf(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return TypedNumber(std::string(text, end));
}

inline ResultValue Result(const char* exact) { return Result(std::string(exact)); }
inline ResultValue Result(int value) { return Result(static_cast<double>(value)); }
inline const ResultValue& Result(const ResultValue& result) { return result; }
inline TypedNumber TypedOf(const std::string& text) { return TypedNumber(text); }
inline TypedNumber TypedOf(const char* text) { return TypedNumber(text); }
inline TypedNumber TypedOf(int value) { return TypedOf(static_cast<double>(value)); }
inline const TypedNumber& TypedOf(const TypedNumber& typed) { return typed; }

// A decimal from a case's double (its shortest text) or from a text.
inline Decimal Dec(double value) { return TypedOf(value).value; }
inline Decimal Dec(int value) { return TypedOf(value).value; }
inline Decimal Dec(const char* text) { return TextDecimal(text); }

inline std::array<TypedNumber, 4> TypedOf(const std::array<double, 4>& dial) {
  std::array<TypedNumber, 4> typed;
  for (std::size_t p = 0; p < dial.size(); ++p) typed[p] = TypedOf(dial[p]);
  return typed;
}

inline std::array<TypedNumber, 4> TypedOf(const std::array<std::string, 4>& dial) {
  std::array<TypedNumber, 4> typed;
  for (std::size_t p = 0; p < dial.size(); ++p) typed[p] = TypedNumber(dial[p]);
  return typed;
}

inline std::array<std::array<TypedNumber, 4>, 2> TypedOf(const std::array<std::array<std::string, 4>, 2>& table) {
  return {TypedOf(table[0]), TypedOf(table[1])};
}

}  // namespace korva::test
