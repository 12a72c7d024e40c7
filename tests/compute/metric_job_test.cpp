// A millimetre job through the same exact computation as an inch job, checked against
// results worked out by hand in fractions: only the slope's unit differs (mm per 100 mm,
// the angular tolerance's own), and a tie such as -0.025 mm rounds away from zero on the
// screens.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "compute/acceptance.h"
#include "compute/compute_alignment.h"
#include "compute/result_digits.h"
#include "job/job.h"
#include "job/units.h"

namespace korva {
namespace {

// D1 200, D2 200, D3 400 mm: (D1 + D2) / D1 = 2 and (D1 + D2 + D3) / D1 = 4. STAT 0,
// -0.2, -0.25, 0 and MOVE 0, 0.25, 0.35, 0.05: V_S = 1/8, V_M = -7/40, H_S = 1/10,
// H_M = -1/10. Foot offsets -0.25 and -0.3 (both feet to sit low). Tolerances 0.1 mm and
// 0.03 mm/100mm.
AlignmentJob MetricJob(int criterion) {
  AlignmentJob job;
  job.units = JobUnits::mm;
  job.alignmentCriteria = criterion;
  job.d1CouplingSpan = "200";
  job.d2HubToFrontFoot = "200";
  job.d3FootToFoot = "400";
  job.actualReading[stationary] = {"0", "-0.2", "-0.25", "0"};
  job.actualReading[moveable] = {"0", "0.25", "0.35", "0.05"};
  job.frontFootOffset = "-0.25";
  job.rearFootOffset = "-0.3";
  job.offsetTolerance = "0.1";
  job.angularTolerance = "0.03";
  return job;
}

std::array<std::string, 4> Exact(const PlaneResults& plane) {
  return {plane.frontFootMove.exact.Text(), plane.rearFootMove.exact.Text(), plane.shaftEndOffset.exact.Text(), plane.slope.exact.Text()};
}

TEST(MetricJob, ResultsAreTheExactFractionsWorkedOutByHand) {
  // Vertical: -(2 x -1/20 - 1/8) = 9/40, -(4 x -1/20 - 1/8) = 13/40, angularity 1/10 / 400
  // = 1/4000 mm/mm = 1/40 mm/100mm, at the coupling centre (x = 100) 9/40 - 300 / 4000 =
  // 3/20. Horizontal: -1/10 at both feet, so -1/10 and 0.
  const AlignmentJob job = MetricJob(1);
  const AlignmentResults results = ComputeAlignment(InputsOf(job));
  EXPECT_EQ(Exact(results.vertical), (std::array<std::string, 4>{"9/40", "13/40", "3/20", "1/40"}));
  EXPECT_EQ(Exact(results.horizontal), (std::array<std::string, 4>{"-1/10", "-1/10", "-1/10", "0"}));
  const Tolerances tolerances = TolerancesOf(job);
  EXPECT_FALSE(IsAcceptable(results.vertical.shaftEndOffset, results.vertical.slope, tolerances));  // 3/20 > 0.1
  // The offset exactly at its tolerance.
  EXPECT_TRUE(IsAcceptable(results.horizontal.shaftEndOffset, results.horizontal.slope, tolerances));

  // Growth and sag known, foot offsets -0.25 and -0.3 added: 9/40 - 1/4 = -1/40, 13/40 -
  // 3/10 = 1/40; angularity 1/20 / 400 = 1/8000 mm/mm = 1/80 mm/100mm, -1/40 - 300 / 8000 = -1/16.
  const AlignmentResults growth = ComputeAlignment(InputsOf(MetricJob(2)));
  EXPECT_EQ(Exact(growth.vertical), (std::array<std::string, 4>{"-1/40", "1/40", "-1/16", "1/80"}));
  EXPECT_TRUE(IsAcceptable(growth.vertical.shaftEndOffset, growth.vertical.slope, tolerances));
}

TEST(MetricJob, TheScreensRoundTiesAwayFromZero) {
  const PlaneResults vertical = ComputeAlignment(InputsOf(MetricJob(2))).vertical;
  const char* mask = UnitsOf(JobUnits::mm).moveMask;
  EXPECT_EQ(FormatResult(mask, vertical.frontFootMove), "-0.03");  // exactly -0.025
  EXPECT_EQ(FormatResult(mask, vertical.rearFootMove), " 0.03");
  EXPECT_EQ(FormatResult(mask, vertical.shaftEndOffset), "-0.06");  // -0.0625
  EXPECT_EQ(FormatResult("##.#####", vertical.slope), " 0.01250");
}

TEST(MetricJob, TheAngularToleranceIsPerHundredMillimetres) {
  AlignmentJob job = MetricJob(1);
  job.offsetTolerance = "0.15";
  const PlaneResults vertical = ComputeAlignment(InputsOf(job)).vertical;
  const auto acceptable = [&](const PlaneResults& plane) {
    return IsAcceptable(plane.shaftEndOffset, plane.slope, TolerancesOf(job));
  };
  // |slope| 0.025 mm/100mm: within 0.025 exactly, not within 0.02.
  job.angularTolerance = "0.025";
  EXPECT_TRUE(acceptable(vertical));
  job.angularTolerance = "0.02";
  EXPECT_FALSE(acceptable(vertical));
  // The same numbers in an inch job: 1/4000 mil/in, a slope of 1/4000000 in/in, compared
  // with the angular tolerance / 1000.
  job.units = JobUnits::inch;
  const PlaneResults inch = ComputeAlignment(InputsOf(job)).vertical;
  EXPECT_EQ(inch.slope.exact.Text(), "1/4000000");
  job.angularTolerance = "0.00025";
  EXPECT_TRUE(acceptable(inch));
  job.angularTolerance = "0.00024";
  EXPECT_FALSE(acceptable(inch));
}

}  // namespace
}  // namespace korva
