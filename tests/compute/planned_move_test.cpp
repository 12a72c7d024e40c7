#include "compute/planned_move.h"

#include <gtest/gtest.h>

#include "compute/acceptance.h"
#include "compute/compute_pass.h"
#include "job/job.h"
#include "job/units.h"
#include "support/exact_values.h"
#include "support/example_job.h"

namespace korva {

using test::Result;
using test::TypedOf;
using test::Dec;
namespace {

class PlannedMoveTest : public ::testing::Test {
 protected:
  // The example job, tolerances 2 and 0.5: vertical 43/5 and 63/5, NOT ACCEPTABLE.
  void SetUp() override {
    test::SetExampleJob(job);
    job.offsetTolerance = "2";
    job.angularTolerance = "0.5";
    ComputePass(job);
  }

  RemainingMove Remaining(const ResultValue& front, const ResultValue& rear) const {
    return RemainingAfter(job.d1CouplingSpan.value, job.d2HubToFrontFoot.value, job.d3FootToFoot.value, job.results.vertical.frontFootMove,
                          job.results.vertical.rearFootMove, front, rear, UnitsOf(job.units).slopeScale);
  }

  AlignmentJob job;
};

TEST_F(PlannedMoveTest, TodaysAnswerLeavesNothing) {
  const RemainingMove left = Remaining(job.results.vertical.frontFootMove, job.results.vertical.rearFootMove);
  for (const ResultValue* value : {&left.frontMove, &left.rearMove, &left.shaftEndOffset, &left.slope})
    EXPECT_EQ(value->exact.Text(), "0");
  EXPECT_TRUE(IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(job)));
}

TEST_F(PlannedMoveTest, HalfTheAnswerLeavesHalf) {
  // 4.3 and 6.3 as typed: 43/10 and 63/10 remain, a line of angularity 2 / 20 = 0.1 mil/in
  // (slope 1/10000) whose value at the coupling centre (x = 5) is 4.3 - 13 x 0.1 = 3, above 2.
  const RemainingMove left = Remaining(Result(4.3), Result(6.3));
  EXPECT_EQ(left.frontMove.exact.Text(), "43/10");
  EXPECT_EQ(left.rearMove.exact.Text(), "63/10");
  EXPECT_EQ(left.shaftEndOffset.exact.Text(), "3");
  EXPECT_EQ(left.slope.exact.Text(), "1/10000");
  EXPECT_FALSE(IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(job)));
}

TEST_F(PlannedMoveTest, TheWholeRemainingLineIsJudged) {
  // The front foot moved as advised and the rear one left 12.6 off: the front foot is right,
  // but the line that remains is 0.63 mil/in (slope 0.00063) and -8.19 at the coupling.
  const RemainingMove rearLeft = Remaining(job.results.vertical.frontFootMove, Result(0));
  EXPECT_EQ(rearLeft.frontMove.exact.Text(), "0");
  EXPECT_EQ(rearLeft.shaftEndOffset.exact.Text(), "-819/100");
  EXPECT_EQ(rearLeft.slope.exact.Text(), "63/100000");
  EXPECT_FALSE(IsAcceptable(rearLeft.shaftEndOffset, rearLeft.slope, TolerancesOf(job)));
  // 7.6 and 11.6 leave 1 at both feet: a parallel offset of 1, within 2.
  const RemainingMove partial = Remaining(Result(7.6), Result(11.6));
  EXPECT_EQ(partial.shaftEndOffset.exact.Text(), "1");
  EXPECT_EQ(partial.slope.exact.Text(), "0");
  EXPECT_TRUE(IsAcceptable(partial.shaftEndOffset, partial.slope, TolerancesOf(job)));
  // A move past the answer leaves the other sign.
  EXPECT_EQ(Remaining(Result(10), Result(12.6)).frontMove.exact.Text(), "-7/5");
}

// A millimetre job: the slope row is in mm per 100 mm, the angular tolerance's own unit.
// D1 100, D2 200, D3 300; 0.45 and 0.9 mm to move, 0.15 and 0.3 planned: 0.3 = 3/10 and
// 0.6 = 3/5 remain, angularity 0.3 / 300 = 1/1000 mm/mm = 1/10 mm/100mm, offset at x = 50
// 0.3 - 250 / 1000 = 1/20. Offset 0.05 mm and angular 0.1 mm/100mm are both met exactly.
TEST(PlannedMoveMillimetres, TheSlopeAndTheVerdictInMillimetres) {
  const RemainingMove left = RemainingAfter(Dec(100), Dec(200), Dec(300), Result(0.45), Result(0.9), Result(0.15), Result(0.3), UnitsOf(JobUnits::mm).slopeScale);
  EXPECT_EQ(left.frontMove.exact.Text(), "3/10");
  EXPECT_EQ(left.rearMove.exact.Text(), "3/5");
  EXPECT_EQ(left.shaftEndOffset.exact.Text(), "1/20");
  EXPECT_EQ(left.slope.exact.Text(), "1/10");
  AlignmentJob job;
  job.units = JobUnits::mm;
  struct Case {
    double offset, angular;
    bool acceptable;
  };
  for (const Case c : {Case{0.05, 0.1, true}, Case{0.04, 0.1, false}, Case{0.05, 0.09, false}}) {
    job.offsetTolerance = TypedOf(c.offset);
    job.angularTolerance = TypedOf(c.angular);
    EXPECT_EQ(IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(job)), c.acceptable)
        << c.offset << " mm, " << c.angular << " mm/100mm";
  }
}

}  // namespace
}  // namespace korva
