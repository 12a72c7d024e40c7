#pragma once
#include "job/alignment_values.h"

namespace korva {

// The reverse-indicator arithmetic: the moves of the moveable feet, the offset at the
// coupling centre and the angularity of each plane's correction line, and the centre
// lines the graph draws, from the readings, D1 to D3, the bracket sag and, under the
// growth and sag criterion, the foot offsets (the desired readings then count as 0). The method is followed in exact rational arithmetic
// on the inputs as typed; each result keeps its exact value and the nearest double
// (job/result_value.h). Meant for inputs that passed the input checks. On others it raises
// ProgramFault: division by zero when D1, D1 + D2 or D3 is 0, overflow when an input is beyond
// exact reach (compute/exact_number.h) or a result lies beyond the double range.
AlignmentResults ComputeAlignment(const AlignmentInputs& inputs);

// How many computations this process has run: a plain count, so that a test can say how
// often one pass and its prints compute.
long ComputationsRun();

}  // namespace korva
