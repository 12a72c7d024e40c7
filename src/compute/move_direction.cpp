#include "compute/move_direction.h"


#include "compute/exact_number.h"

namespace korva {

bool IsPositiveMove(const ResultValue& move) {
  return sgn(ExactOf(move)) > 0;
}

}  // namespace korva
