#pragma once
// The offset and the angularity of a plane's correction line, as published tolerance
// tables judge them. Only compute/ includes this header.
#include "compute/exact_number.h"
#include "job/alignment_values.h"

namespace korva {

struct ExactMisalignment {
  mpq_class offset;  // the line's value at the coupling centre, x = D1 / 2
  mpq_class slope;   // its angularity in the slope row's unit
};

// The correction line through the moves at the moveable front foot (x = D1 + D2) and rear
// foot (x = D1 + D2 + D3), x from the stationary dial's plane. Raises ProgramFault
// (division by zero) for D3 of 0: two feet at one place give no line.
ExactMisalignment MisalignmentOf(const mpq_class& d1, const mpq_class& d2, const mpq_class& d3,
                                 const mpq_class& frontMove, const mpq_class& rearMove, SlopeScale scale);

}  // namespace korva
