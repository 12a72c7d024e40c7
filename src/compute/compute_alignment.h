#pragma once

namespace korva {

// The reverse-indicator arithmetic on TheJob(): fills the eight result fields from the
// readings, D1 to D3, the bracket sag and, under the growth and sag criterion, the foot
// offsets. Call only after the input checks have passed. A result that is not finite (only
// possible on unchecked input) raises ProgramFault: division by zero when D1 or D1 + D2 is
// 0, overflow otherwise.
void ComputeAlignment();

}  // namespace korva
