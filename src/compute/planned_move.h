#pragma once
// A planned move checked before it is made: what would remain of one plane's moves, and the
// offset at the coupling centre and the angularity of the line that remains.
#include "job/alignment_values.h"
#include "job/result_value.h"

namespace korva {

struct RemainingMove {
  ResultValue frontMove;
  ResultValue rearMove;
  ResultValue shaftEndOffset;  // the remaining line at D1 / 2, as the result screens'
  ResultValue slope;           // its angularity in the slope row's unit
};

// One plane: its moves at the moveable front and rear feet as the result screens give
// them, less the moves planned there. What remains is a line too (the difference of the
// two), judged as the result screens' is. A planned move that still holds its prefilled
// exact value leaves exactly 0. Raises ProgramFault for a D3 of 0 or a value without a
// finite size (D1 may be 0: a rim-and-face job has no span between dials).
RemainingMove RemainingAfter(const Decimal& d1, const Decimal& d2, const Decimal& d3, const ResultValue& frontMove,
                             const ResultValue& rearMove, const ResultValue& plannedFront,
                             const ResultValue& plannedRear, SlopeScale scale);

}  // namespace korva
