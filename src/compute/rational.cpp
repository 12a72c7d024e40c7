#include <memory>
#include <utility>

#include "compute/exact_number.h"
#include "job/fault.h"

namespace korva {

namespace {

const mpq_class& Zero() {
  static const mpq_class zero;
  return zero;
}

}  // namespace

const mpq_class& ExactOf(const Rational& rational) {
  const Rational::Value* value = rational.Get();
  return value != nullptr ? value->number : Zero();
}

Rational RationalOf(mpq_class number) {
  if (sgn(number) == 0) return Rational();
  return Rational(std::make_shared<const Rational::Value>(Rational::Value{std::move(number)}));
}

std::string Rational::Text() const { return ExactOf(*this).get_str(); }

std::optional<Rational> Rational::FromText(const std::string& text) {
  mpq_class number;
  if (text.empty() || mpq_set_str(number.get_mpq_t(), text.c_str(), 10) != 0 || number.get_den() == 0)
    return std::nullopt;
  number.canonicalize();
  return RationalOf(std::move(number));
}

Rational Rational::Of(const Decimal& decimal) {
  if (!WithinExactReach(decimal)) throw ProgramFault(kFaultOverflow);
  return RationalOf(ExactOf(decimal));
}

double Rational::Nearest() const { return NearestDouble(ExactOf(*this)); }

bool operator==(const Rational& a, const Rational& b) {
  return a.Get() == b.Get() || ExactOf(a) == ExactOf(b);
}

}  // namespace korva
