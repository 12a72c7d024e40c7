#include "compute/move_direction.h"

#include <cmath>

#include "compute/exact_number.h"

namespace korva {

bool IsPositiveMove(const ResultValue& move) {
  if (move.exact.empty() && !std::isfinite(move.value)) return move.value > 0;
  return sgn(ExactOf(move)) > 0;
}

}  // namespace korva
