#pragma once
// A spacer coupling judged as the tolerance tables for spacers do: by the angle at each
// flex plane between a shaft and the spacer. With the dials at the flex planes, each dial's
// half reading (corrected for sag and for the target, as the moves are) over the spacer
// length: the value of the plane's correction line at the MOVE dial (x = D1) gives the
// angle at the stationary shaft's flex plane, its value at the STAT dial (x = 0) the angle
// at the moveable shaft's.
#include <optional>

#include "job/result_value.h"
#include "job/units.h"

namespace korva {

struct FlexPlaneAngles {
  ResultValue stationaryEnd;  // in the angular tolerance's unit (mils/in, mm/100 mm), signed as the moves
  ResultValue moveableEnd;
  bool acceptable = false;    // both within the tolerance, bounds included
};

struct SpacerPlane {
  Decimal d1, d2, d3;
  Decimal spacerLength;  // 0 for D1
  ResultValue frontMove, rearMove;
  // From a move over a distance to the angular tolerance's unit: the units' slope scale
  // times their angular divisor (1 for mils per inch, 100 for mm per 100 mm).
  int toleranceScale = 1;
};

// The toleranceScale of the job's units.
int SpacerToleranceScale(const UnitsTable& units);

// Nothing for a D3 or a spacer length of 0, or a move without a finite size.
std::optional<FlexPlaneAngles> SpacerAngles(const SpacerPlane& plane, const Decimal& tolerance);

}  // namespace korva
