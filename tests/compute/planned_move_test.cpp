#include "compute/planned_move.h"

#include <gtest/gtest.h>

#include "compute/acceptance.h"
#include "job/job.h"
#include "job/program_state.h"
#include "job/units.h"
#include "validate/compute_job.h"
#include "support/example_job.h"

namespace korva {
namespace {

class PlannedMoveTest : public ::testing::Test {
 protected:
  // The example job, tolerances 2 and 0.5: vertical 43/5 and 63/5, NOT ACCEPTABLE.
  void SetUp() override {
    ResetProgramState();
    AlignmentJob& job = TheJob();
    test::SetExampleJob(job);
    job.offsetTolerance = 2;
    job.angularTolerance = 0.5;
    ComputeJob();
  }
  void TearDown() override { ResetProgramState(); }

  static RemainingMove Remaining(const ResultValue& front, const ResultValue& rear) {
    const AlignmentJob& job = TheJob();
    return RemainingAfter(job.d1CouplingSpan, job.d2HubToFrontFoot, job.verticalFrontFootMove,
                          job.verticalRearFootMove, front, rear, UnitsOf(job.units).readingsPerDistance);
  }
};

TEST_F(PlannedMoveTest, TodaysAnswerLeavesNothing) {
  const AlignmentJob& job = TheJob();
  const RemainingMove left = Remaining(job.verticalFrontFootMove, job.verticalRearFootMove);
  for (const ResultValue* value : {&left.frontMove, &left.rearMove, &left.shaftEndOffset, &left.slope})
    EXPECT_EQ(value->exact, "0");
  EXPECT_TRUE(IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(TheJob())));
}

TEST_F(PlannedMoveTest, HalfTheAnswerLeavesHalf) {
  // 4.3 and 6.3 as typed: 43/10 and 63/10 remain, offset 10 x 4.3 / 18 = 43/18 (2.39,
  // above 2), slope 43/180000: half of each of today's figures.
  const RemainingMove left = Remaining(4.3, 6.3);
  EXPECT_EQ(left.frontMove.exact, "43/10");
  EXPECT_EQ(left.rearMove.exact, "63/10");
  EXPECT_EQ(left.shaftEndOffset.exact, "43/18");
  EXPECT_EQ(left.slope.exact, "43/180000");
  EXPECT_FALSE(IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(TheJob())));
}

TEST_F(PlannedMoveTest, APartialMoveCanAlreadyBeAcceptable) {
  // 5.4 at the front leaves 3.2: offset 16/9 (1.78), slope 1/5625 (0.00018).
  const RemainingMove left = Remaining(5.4, 12.6);
  EXPECT_EQ(left.frontMove.exact, "16/5");
  EXPECT_EQ(left.rearMove.exact, "0");
  EXPECT_EQ(left.shaftEndOffset.exact, "16/9");
  EXPECT_EQ(left.slope.exact, "1/5625");
  EXPECT_TRUE(IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(TheJob())));
  // A move past the answer leaves the other sign.
  EXPECT_EQ(Remaining(10, 12.6).frontMove.exact, "-7/5");
}

// A millimetre job: the slope is mm over mm (no 1000 between them) and the angular
// tolerance is in mm per 100 mm. D1 100, D2 200; 0.45 and 0.9 mm to move, 0.15 and 0.3
// planned: 0.3 = 3/10 and 0.6 = 3/5 remain, offset 100 x 0.3 / 300 = 1/10, slope
// 0.3 / 300 = 1/1000. Offset 0.1 mm and angular 0.1 mm/100mm are both met exactly.
TEST(PlannedMoveMillimetres, TheSlopeAndTheVerdictInMillimetres) {
  const int readingsPerDistance = UnitsOf(JobUnits::mm).readingsPerDistance;
  const RemainingMove left = RemainingAfter(100, 200, 0.45, 0.9, 0.15, 0.3, readingsPerDistance);
  EXPECT_EQ(left.frontMove.exact, "3/10");
  EXPECT_EQ(left.rearMove.exact, "3/5");
  EXPECT_EQ(left.shaftEndOffset.exact, "1/10");
  EXPECT_EQ(left.slope.exact, "1/1000");
  AlignmentJob job;
  job.units = JobUnits::mm;
  struct Case {
    double offset, angular;
    bool acceptable;
  };
  for (const Case c : {Case{0.1, 0.1, true}, Case{0.09, 0.1, false}, Case{0.1, 0.09, false}}) {
    job.offsetTolerance = c.offset;
    job.angularTolerance = c.angular;
    EXPECT_EQ(IsAcceptable(left.shaftEndOffset, left.slope, TolerancesOf(job)), c.acceptable)
        << c.offset << " mm, " << c.angular << " mm/100mm";
  }
}

}  // namespace
}  // namespace korva
