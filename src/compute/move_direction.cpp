/*
 * Takes the sign of a move from its exact value where it has one, otherwise from its double.
 */
#include "compute/move_direction.h"


#include "compute/exact_number.h"

namespace korva {

bool IsPositiveMove(const ResultValue& move) {
  if (!HasExactValue(move)) return move.value > 0;
  return sgn(ExactOf(move)) > 0;
}

}  // namespace korva
