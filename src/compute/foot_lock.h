#pragma once
// Foot lock: when two of the four foot pairs cannot move, the other two move instead, the
// stationary machine's included. Exact, like the computation whose moves it starts from.
#include <array>
#include <optional>

#include "job/result_value.h"

namespace korva {

// The four foot pairs along the shafts, from the stationary machine's far end.
enum class FootPair { kStationaryOutboard = 0, kStationaryInboard = 1, kMoveableFront = 2, kMoveableRear = 3 };
inline constexpr int kFootPairCount = 4;

constexpr bool IsStationary(FootPair pair) {
  return pair == FootPair::kStationaryOutboard || pair == FootPair::kStationaryInboard;
}

// The distances along the shafts, as typed (the job's length unit). The stationary
// machine's inboard feet stand stationaryToInboard before the stationary dial's plane and
// its outboard feet stationaryFootToFoot further on; the moveable machine's front feet at
// D1 + D2 after it and its rear feet D3 further.
struct MachineDimensions {
  Decimal d1;
  Decimal d2;
  Decimal d3;
  Decimal stationaryToInboard;
  Decimal stationaryFootToFoot;
};

// A straight line along the shafts: its value at the stationary dial's plane and its
// change per unit of length.
struct ShaftLine {
  ResultValue at0;
  ResultValue perUnit;
};

// One plane's answer: the move at each foot pair (indexed by FootPair; a locked pair's is
// exactly 0), in the sense of the result screens' moves (up, or to the right, is
// positive) for both machines alike; and where the stationary shaft's centre line ends
// up, relative to where it is now. The moveable shaft ends on that line plus the target
// of the job's criterion (on it, when the target is 0).
struct LockedPlane {
  std::array<ResultValue, kFootPairCount> move;
  ShaftLine finalLine;
};

// One plane under a foot lock, from that plane's moves at the moveable front and rear feet
// as the result screens give them (the stationary machine held). The relative line that
// those moves bring about, the target of the criterion between the two shafts, is kept;
// the two machines share the move so that the two locked pairs stay where they are. With
// both stationary pairs locked this is the result screens' answer, and the stationary
// dimensions are not used. Nothing when the two locked pairs stand at one place (the same
// pair twice, or dimensions that put two pairs together): no line goes through them.
// Raises ProgramFault for D3 of 0 or a value without a finite size.
std::optional<LockedPlane> LockFeet(const MachineDimensions& dimensions, const ResultValue& frontMove,
                                    const ResultValue& rearMove, FootPair locked, FootPair alsoLocked);

}  // namespace korva
