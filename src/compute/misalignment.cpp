#include "compute/misalignment.h"

#include "job/fault.h"

namespace korva {

ExactMisalignment MisalignmentOf(const mpq_class& d1, const mpq_class& d2, const mpq_class& d3,
                                 const mpq_class& frontMove, const mpq_class& rearMove, SlopeScale scale) {
  if (d3 == 0 || scale.denominator == 0) throw ProgramFault(kFaultDivisionByZero);
  const mpq_class angularity = (rearMove - frontMove) / d3;
  ExactMisalignment misalignment;
  misalignment.offset = frontMove + angularity * (d1 / 2 - (d1 + d2));
  misalignment.slope = angularity * scale.numerator / scale.denominator;
  return misalignment;
}

}  // namespace korva
