#pragma once
// A planned move checked before it is made: what would remain of one plane's moves, and the
// shaft-end offset and slope that would remain with them.
#include "job/result_value.h"

namespace korva {

struct RemainingMove {
  ResultValue frontMove;
  ResultValue rearMove;
  ResultValue shaftEndOffset;  // D1 x front / (D1 + D2), as the result screens'
  ResultValue slope;           // front / (D1 + D2) / readingsPerDistance
};

// One plane: its moves at the moveable front and rear feet as the result screens give
// them, less the moves planned there; the slope in the job's units, readingsPerDistance
// reading units to the distance unit (UnitsTable). A planned move that still holds its
// prefilled exact value leaves exactly 0. Raises ProgramFault for D1 or D1 + D2 of 0 or a
// value without a finite size.
RemainingMove RemainingAfter(double d1, double d2, const ResultValue& frontMove, const ResultValue& rearMove,
                             const ResultValue& plannedFront, const ResultValue& plannedRear,
                             int readingsPerDistance);

}  // namespace korva
