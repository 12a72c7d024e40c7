#include "compute/foot_lock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "compute/compute_pass.h"
#include "job/job.h"
#include "job/program_state.h"
#include "support/exact_values.h"
#include "support/example_job.h"

namespace korva {

using test::Result;
using test::TypedOf;
using test::Dec;
namespace {

using Moves = std::array<std::string, kFootPairCount>;  // outboard, inboard, front, rear

// The example job (criterion 1, desired readings 0, D1 10, D2 8, D3 20) with the stationary
// machine's inboard feet 6 before the stationary dial and its outboard feet 24 further.
// Its moves, stationary held: vertical 43/5 and 63/5, horizontal -1 and -1.
const MachineDimensions kExample{Dec(10), Dec(8), Dec(20), Dec(6), Dec(24)};

ResultValue Exact(double value, const char* exact) { return {value, *Rational::FromText(exact)}; }
const ResultValue kVerticalFront = Exact(8.6, "43/5"), kVerticalRear = Exact(12.6, "63/5");
const ResultValue kHorizontal = Exact(-1, "-1");

Moves ExactMoves(const LockedPlane& plane) {
  Moves moves;
  for (std::size_t i = 0; i < moves.size(); ++i) moves[i] = plane.move[i].exact.Text();
  return moves;
}

TEST(FootLock, HandComputedLocks) {
  using enum FootPair;
  struct LockCase {
    const char* name;
    FootPair locked, alsoLocked;
    Moves vertical, horizontal;
    std::string verticalAt0, verticalPerUnit;
  };
  // Stationary feet at x = -30 (outboard) and -6 (inboard), moveable at 18 and 38.
  // Measured, the moveable centre line stands at -V_S = -5 at the stationary dial and
  // V_M = -7 at the moveable one: -5 - x/5 vertically; horizontally at H_S = 1 and
  // -H_M = 1, so 1 everywhere. With the moveable feet locked the stationary machine
  // rises to it: inboard -5 + 6/5 = -19/5, outboard -5 + 30/5 = 1; 1 and 1 sideways.
  // Locking the moveable rear and the stationary outboard, the stationary machine turns
  // about its outboard feet until its line meets the moveable rear's move back, -63/5 at
  // x = 38: s(x) = -63/5 (x + 30) / 68, so the inboard feet move -63/5 x 24/68 =
  // -378/85 and the moveable front 43/5 - 63/5 x 48/68 = -5/17. Sideways s(x) =
  // (x + 30) / 68: inboard 24/68 = 6/17, front -1 + 48/68 = -5/17.
  const LockCase cases[] = {
      {"stationary held", kStationaryOutboard, kStationaryInboard, {"0", "0", "43/5", "63/5"},
       {"0", "0", "-1", "-1"}, "0", "0"},
      {"moveable held", kMoveableFront, kMoveableRear, {"1", "-19/5", "0", "0"}, {"1", "1", "0", "0"}, "-5", "-1/5"},
      {"moveable rear and stationary outboard", kMoveableRear, kStationaryOutboard, {"0", "-378/85", "-5/17", "0"},
       {"0", "6/17", "-5/17", "0"}, "-189/34", "-63/340"},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto vertical = LockFeet(kExample, kVerticalFront, kVerticalRear, c.locked, c.alsoLocked);
    const auto horizontal = LockFeet(kExample, kHorizontal, kHorizontal, c.alsoLocked, c.locked);
    ASSERT_TRUE(vertical && horizontal);
    EXPECT_EQ(ExactMoves(*vertical), c.vertical);
    EXPECT_EQ(ExactMoves(*horizontal), c.horizontal);
    EXPECT_EQ(vertical->finalLine.at0.exact.Text(), c.verticalAt0);
    EXPECT_EQ(vertical->finalLine.perUnit.exact.Text(), c.verticalPerUnit);
  }
  const auto mixed = LockFeet(kExample, kVerticalFront, kVerticalRear, kMoveableRear, kStationaryOutboard);
  EXPECT_DOUBLE_EQ(mixed->move[1].value, -378.0 / 85);
}

// The stationary moves come straight from the measured line: the same job computed from
// its readings, moveable feet locked.
TEST(FootLock, MoveableHeldMovesTheStationaryFeetToTheMeasuredLine) {
  AlignmentJob job;
  test::SetExampleJob(job);
  ComputePass(job);
  const auto vertical = LockFeet(kExample, job.results.vertical.frontFootMove, job.results.vertical.rearFootMove,
                                 FootPair::kMoveableFront, FootPair::kMoveableRear);
  ASSERT_TRUE(vertical);
  EXPECT_EQ(vertical->move[1].value, -3.8);
  EXPECT_EQ(vertical->move[0].value, 1);
}

// Whatever the lock, the moves bring about the same relative line as the result screens'
// moves (the target is kept), the stationary moves lie on the final line, and a locked
// pair moves exactly 0. Criterion 2's moves of the example job (41/5, 71/5) are not
// parallel to anything simple, so a slip in either machine's share shows.
TEST(FootLock, EveryLockKeepsTheRelativeLine) {
  const ResultValue front = Exact(8.2, "41/5"), rear = Exact(14.2, "71/5");
  const double at[kFootPairCount] = {-30, -6, 18, 38};
  for (int a = 0; a < kFootPairCount; ++a)
    for (int b = 0; b < kFootPairCount; ++b) {
      if (a == b) continue;
      SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
      const auto plane = LockFeet(kExample, front, rear, static_cast<FootPair>(a), static_cast<FootPair>(b));
      ASSERT_TRUE(plane);
      EXPECT_EQ(plane->move[static_cast<std::size_t>(a)].exact.Text(), "0");
      EXPECT_EQ(plane->move[static_cast<std::size_t>(b)].exact.Text(), "0");
      const auto s = [&](int i) { return plane->finalLine.at0.value + plane->finalLine.perUnit.value * at[i]; };
      EXPECT_NEAR(plane->move[0].value, s(0), 1e-12);
      EXPECT_NEAR(plane->move[1].value, s(1), 1e-12);
      EXPECT_NEAR(plane->move[2].value - s(2), 8.2, 1e-12);
      EXPECT_NEAR(plane->move[3].value - s(3), 14.2, 1e-12);
    }
}

TEST(FootLock, TwoLockedPairsAtOnePlaceAreRefused) {
  for (int pair = 0; pair < kFootPairCount; ++pair) {
    SCOPED_TRACE(pair);
    EXPECT_FALSE(LockFeet(kExample, kVerticalFront, kVerticalRear, static_cast<FootPair>(pair),
                          static_cast<FootPair>(pair)));
  }
  // Inboard feet put at the moveable front feet.
  const MachineDimensions together{Dec(10), Dec(8), Dec(20), Dec(-18), Dec(24)};
  EXPECT_FALSE(LockFeet(together, kVerticalFront, kVerticalRear, FootPair::kStationaryInboard,
                        FootPair::kMoveableFront));
  // The usual lock needs no stationary dimensions.
  const MachineDimensions none{Dec(10), Dec(8), Dec(20), Dec(0.0), Dec(0.0)};
  const auto held = LockFeet(none, kVerticalFront, kVerticalRear, FootPair::kStationaryInboard,
                             FootPair::kStationaryOutboard);
  ASSERT_TRUE(held);
  EXPECT_EQ(ExactMoves(*held), (Moves{"0", "0", "43/5", "63/5"}));
}

}  // namespace
}  // namespace korva
