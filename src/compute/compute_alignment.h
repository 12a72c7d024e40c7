#pragma once

namespace korva {

// The reverse-indicator arithmetic on TheJob(): fills the eight result fields from the
// readings, D1 to D3, the bracket sag and, under the growth and sag criterion, the foot
// offsets. Each input is taken as the decimal that was typed and the method is followed
// in exact rational arithmetic; each result keeps its exact value and the nearest double
// (job/result_value.h). Call only after the input checks have passed. On unchecked input
// it raises ProgramFault: division by zero when D1 or D1 + D2 is 0, overflow when an
// input is infinite or a result lies beyond the double range.
void ComputeAlignment();

}  // namespace korva
