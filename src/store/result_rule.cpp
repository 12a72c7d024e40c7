#include "store/result_rule.h"

#include <stdexcept>

namespace korva {

namespace {
ResultRule given = nullptr;
}  // namespace

void SetResultRule(ResultRule rule) { given = rule; }

ResultRule TheResultRule() {
  if (given == nullptr) throw std::logic_error("no result rule was given to the job file");
  return given;
}

}  // namespace korva
