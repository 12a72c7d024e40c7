#include "compute/compute_alignment.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "compute/acceptance.h"
#include "compute/compute_pass.h"
#include "compute/move_direction.h"
#include "compute/result_digits.h"
#include "job/fault.h"
#include "job/format_number.h"
#include "job/job.h"
#include "job/text_to_number.h"
#include "support/exact_values.h"

namespace korva {

using test::Result;
using test::TypedOf;
using test::Dec;
namespace {

using Dial = std::array<double, 4>;  // top, right, bottom, left

// The readings of the example jobs: D1 10, D2 8, D3 20.
constexpr Dial kStationary{0, -6, -10, -4};
// With kStationary, half of bottom minus top gives -5 at x = 0; the moveable half difference, 7,
// counts with its sign turned, as -7 at x = 10. The line falls 0.2 mil an inch to -8.6 at x = 18
// and -12.6 at x = 38, hence moves of 8.6 and 12.6 towards a target of 0.
constexpr Dial kMoveable{0, 8, 14, 6};
constexpr Dial kZero{0, 0, 0, 0};
// The half differences, -1 here and 1 for the moveable dial, make a flat vertical target at -1,
// which lowers both vertical moves by 1. Right equals left, so the horizontal results stay the
// same.
constexpr Dial kDesiredStationary{0, -1, -2, -1};
constexpr Dial kDesiredMoveable{0, 1, 2, 1};

// Moves, sag, offsets and the shaft end are in mils, the slope in inches per inch. The slope is
// the front move over D1 + D2, and the shaft end is that slope over D1: 8.6 / 18 is 0.47778 mil an
// inch, so 0.00047778 and 4.7778.
struct AlignmentCase {
  const char* name;
  int criterion;
  Dial desiredStationary, desiredMoveable;
  double sag, frontOffset, rearOffset;
  // Expected: vertical front, rear, shaft end, slope; horizontal front, rear, shaft end, slope.
  double vFront, vRear, vEnd, vSlope, hFront, hRear, hEnd, hSlope;
};

void LoadReadings(AlignmentJob& job, const Dial& stationaryDial, const Dial& moveableDial) {
  job.d1CouplingSpan = "10";
  job.d2HubToFrontFoot = "8";
  job.d3FootToFoot = "20";
  job.actualReading[stationary] = TypedOf(stationaryDial);
  job.actualReading[moveable] = TypedOf(moveableDial);
}

TEST(ComputeAlignmentTest, ExampleJobsAndCriterionRules) {
  const AlignmentCase cases[] = {
      {"criterion 1, desired 0, no sag", 1, kZero, kZero, 0, 0, 0,
       8.6, 12.6, 6, 0.0002, -1, -1, -1, 0},
      // The desired readings left in the job do not count (and stay as they are).
      {"criterion 2, sag and offsets", 2, kDesiredStationary, kDesiredMoveable, 2, 3, 5,
       14.2, 24.2, 7.7, 0.0005, -1, -1, -1, 0},
      {"criterion 1, desired readings", 1, kDesiredStationary, kDesiredMoveable, 0, 0, 0,
       7.6, 11.6, 5, 0.0002, -1, -1, -1, 0},
      // Sag counts under every criterion; the offsets only under 2.
      {"criterion 1, sag left over, offsets ignored", 1, kZero, kZero, 2, 3, 5,
       11.2, 19.2, 6, 0.0004, -1, -1, -1, 0},
      {"criterion 0, desired used, sag, offsets ignored", 0, kDesiredStationary, kDesiredMoveable, 2, 3, 5,
       10.2, 18.2, 5, 0.0004, -1, -1, -1, 0},
      {"criterion 2, no sag or offsets, as criterion 1", 2, kZero, kZero, 0, 0, 0,
       8.6, 12.6, 6, 0.0002, -1, -1, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AlignmentJob job;
    LoadReadings(job, kStationary, kMoveable);
    job.alignmentCriteria = c.criterion;
    job.desiredReading[stationary] = TypedOf(c.desiredStationary);
    job.desiredReading[moveable] = TypedOf(c.desiredMoveable);
    job.bracketSag = TypedOf(c.sag);
    job.frontFootOffset = TypedOf(c.frontOffset);
    job.rearFootOffset = TypedOf(c.rearOffset);

    ComputePass(job);

    EXPECT_NEAR(job.results.vertical.frontFootMove.value, c.vFront, 1e-9);
    EXPECT_NEAR(job.results.vertical.rearFootMove.value, c.vRear, 1e-9);
    EXPECT_NEAR(job.results.vertical.shaftEndOffset.value, c.vEnd, 0.00005);
    EXPECT_NEAR(job.results.vertical.slope.value, c.vSlope, 0.000000005);
    EXPECT_NEAR(job.results.horizontal.frontFootMove.value, c.hFront, 1e-9);
    EXPECT_NEAR(job.results.horizontal.rearFootMove.value, c.hRear, 1e-9);
    EXPECT_NEAR(job.results.horizontal.shaftEndOffset.value, c.hEnd, 0.00005);
    EXPECT_NEAR(job.results.horizontal.slope.value, c.hSlope, 0.0000000005);
    EXPECT_EQ(job.desiredReading[stationary], TypedOf(c.desiredStationary));
    EXPECT_EQ(job.desiredReading[moveable], TypedOf(c.desiredMoveable));
  }
}

TEST(ComputeAlignmentTest, AllZeroIsAcceptableWithZeroTolerances) {
  AlignmentJob job;
  LoadReadings(job, kZero, kZero);
  ComputePass(job);
  for (const ResultValue* result : {&job.results.vertical.frontFootMove, &job.results.vertical.rearFootMove, &job.results.vertical.shaftEndOffset,
                                    &job.results.vertical.slope, &job.results.horizontal.frontFootMove, &job.results.horizontal.rearFootMove,
                                    &job.results.horizontal.shaftEndOffset, &job.results.horizontal.slope})
    EXPECT_EQ(result->value, 0);
  EXPECT_TRUE(IsAcceptable(job.results.vertical.shaftEndOffset, job.results.vertical.slope, TolerancesOf(job)));
  EXPECT_TRUE(IsAcceptable(job.results.horizontal.shaftEndOffset, job.results.horizontal.slope, TolerancesOf(job)));
}

TEST(ComputeAlignmentTest, NonFiniteResultsRaiseARunTimeFault) {
  struct FaultCase {
    const char* name;
    double d1, d2, reading;
    int fault;
  };
  const FaultCase cases[] = {
      {"D1 zero", 0, 8, 5, kFaultDivisionByZero},
      {"D1 zero, no angle", 0, 0, 0, kFaultDivisionByZero},
      {"D1 + D2 zero", 10, -10, 5, kFaultDivisionByZero},
      {"huge readings", 1e-300, 1e300, 1e300, kFaultOverflow},
      {"reading beyond the double range", 10, 8, 0, kFaultOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AlignmentJob job;
    LoadReadings(job, {c.reading, 0, 0, 0}, kZero);
    job.d1CouplingSpan = TypedOf(c.d1);
    job.d2HubToFrontFoot = TypedOf(c.d2);
    if (std::string(c.name) == "reading beyond the double range") job.actualReading[stationary][top] = "1e999";
    try {
      ComputePass(job);
      ADD_FAILURE() << "no fault raised";
    } catch (const ProgramFault& fault) {
      EXPECT_EQ(fault.number(), c.fault);
    }
  }
}

// Jobs whose results land exactly on a decision's edge, where the same steps in doubles
// carry a last-place error (noted for each) that decided wrongly.
TEST(ComputeAlignmentTest, DecisionsAndDigitsAtTheEdgesAreExact) {
  AlignmentJob job;

  // The vertical offset is exactly the offset tolerance (2.000000000000001 in doubles),
  // the horizontal one exactly minus it.
  job.d1CouplingSpan = "5.5";
  job.d2HubToFrontFoot = "10.5";
  job.d3FootToFoot = "11";
  job.actualReading[stationary] = {"-0.9", "-8.3", "-7.7", "-0.3"};
  job.actualReading[moveable] = {"-2.9", "-2.3", "-1.7", "-2.3"};
  job.offsetTolerance = "2";
  job.angularTolerance = "50";
  ComputePass(job);
  EXPECT_EQ(job.results.vertical.shaftEndOffset.exact.Text(), "2");
  EXPECT_EQ(job.results.vertical.shaftEndOffset.value, 2);
  EXPECT_EQ(job.results.horizontal.shaftEndOffset.exact.Text(), "-2");
  EXPECT_TRUE(IsAcceptable(job.results.vertical.shaftEndOffset, job.results.vertical.slope, TolerancesOf(job)));
  EXPECT_TRUE(IsAcceptable(job.results.horizontal.shaftEndOffset, job.results.horizontal.slope, TolerancesOf(job)));
  job.offsetTolerance = "1.99";
  EXPECT_FALSE(IsAcceptable(job.results.vertical.shaftEndOffset, job.results.vertical.slope, TolerancesOf(job)));

  // A front-foot move of exactly 0 (2.220446049250313e-16): no shims to add.
  job = AlignmentJob{};
  job.d1CouplingSpan = "3";
  job.d2HubToFrontFoot = "3";
  job.d3FootToFoot = "5";
  job.actualReading[stationary] = {"1", "0", "-2.8", "0"};
  job.actualReading[moveable] = {"-5.3", "0", "-3.4", "0"};
  ComputePass(job);
  EXPECT_EQ(job.results.vertical.frontFootMove.exact.Text(), "0");
  EXPECT_EQ(job.results.vertical.frontFootMove.value, 0);
  EXPECT_FALSE(IsPositiveMove(job.results.vertical.frontFootMove));

  // A front-foot move of exactly 1.5 (1.4999999999999998) shows as 2.
  job = AlignmentJob{};
  job.d1CouplingSpan = "1.5";
  job.d2HubToFrontFoot = "10.5";
  job.d3FootToFoot = "10";
  job.actualReading[stationary] = {"2.4", "0", "1", "0"};
  job.actualReading[moveable] = {"1.7", "0", "3.3", "0"};
  ComputePass(job);
  EXPECT_EQ(job.results.vertical.frontFootMove.exact.Text(), "3/2");
  EXPECT_EQ(FormatResult("#####", job.results.vertical.frontFootMove), "    2");
}

TEST(IsAcceptable, BothBoundsIncludedAgainstItsJobsTolerances) {
  struct AcceptCase {
    double offsetTolerance, angularTolerance, offset, slope;
    bool acceptable;
  };
  const AcceptCase cases[] = {
      {2, 0.5, 6, 0.0002, false},
      {2, 0.5, -1, 0, true},
      {2, 0.5, 2, 0.0005, true},
      {2, 0.5, -2, -0.0005, true},
      {2, 0.5, 2.0000001, 0, false},
      {2, 0.5, 0, -0.0005001, false},
      {0, 0, 0, 0, true},
      {0, 0, 0, 1e-12, false},
      {0, 0, -1e-12, 0, false},
  };
  AlignmentJob job;
  for (const auto& c : cases) {
    job = AlignmentJob{};
    job.offsetTolerance = TypedOf(c.offsetTolerance);
    job.angularTolerance = TypedOf(c.angularTolerance);
    EXPECT_EQ(IsAcceptable(Result(c.offset), Result(c.slope), TolerancesOf(job)), c.acceptable)
        << c.offset << " " << c.slope;
  }
  // The exact value decides, not the double that is shown: a shade above 3 shows as 3.
  job.offsetTolerance = "3";
  job.angularTolerance = "1";
  ResultValue offset = Result(3);
  offset.exact = Result("1000000000000000001/333333333333333333").exact;
  EXPECT_FALSE(IsAcceptable(offset, Result(0), TolerancesOf(job)));
  offset.exact = Result("3").exact;
  EXPECT_TRUE(IsAcceptable(offset, Result(0), TolerancesOf(job)));
  ResultValue slope = Result(0.001);
  slope.exact = Result("1/1000").exact;  // exactly 1 mil/in
  EXPECT_TRUE(IsAcceptable(Result(0), slope, TolerancesOf(job)));
}

// The computation on its own: inputs as typed, results and lines out, the job untouched.
TEST(ComputeAlignment, TakesTheTypedDecimalsBeyondTheDoubleRange) {
  AlignmentInputs inputs;
  inputs.criterion = Criterion::kDesiredReadings;
  inputs.d1CouplingSpan = TextDecimal("10");
  inputs.d2HubToFrontFoot = TextDecimal("8");
  inputs.d3FootToFoot = TextDecimal("20");
  inputs.bracketSag = TextDecimal("2e-324");  // 0 as a double
  const AlignmentResults results = ComputeAlignment(inputs);

  // 1.3 x the sag up at the front foot: tiny, positive, and not within tolerances of 0.
  EXPECT_EQ(results.vertical.frontFootMove.exact.Text(), "13/" + std::string("5") + std::string(324, '0'));
  EXPECT_TRUE(IsPositiveMove(results.vertical.frontFootMove));
  EXPECT_EQ(FormatResult("#####", results.vertical.frontFootMove), "    0");
  EXPECT_FALSE(IsAcceptable(results.vertical.shaftEndOffset, results.vertical.slope, Tolerances{}));
  EXPECT_TRUE(IsAcceptable(results.horizontal.shaftEndOffset, results.horizontal.slope, Tolerances{}));
  EXPECT_FALSE(results.vertical.hasTarget);
}

// Under the growth and sag criterion the desired readings count as 0 and the target is the
// line through each foot offset (a positive one raises it); otherwise the desired readings
// make the target.
TEST(ComputeAlignment, TheCriterionChoosesTheTarget) {
  AlignmentInputs inputs;
  inputs.d1CouplingSpan = TextDecimal("10");
  inputs.d2HubToFrontFoot = TextDecimal("8");
  inputs.d3FootToFoot = TextDecimal("20");
  for (std::size_t p = 0; p < 4; ++p) {
    inputs.actualReading[stationary][p] = TextDecimal(std::to_string(kStationary[p]));
    inputs.actualReading[moveable][p] = TextDecimal(std::to_string(kMoveable[p]));
    inputs.desiredReading[stationary][p] = TextDecimal(std::to_string(kDesiredStationary[p]));
    inputs.desiredReading[moveable][p] = TextDecimal(std::to_string(kDesiredMoveable[p]));
  }
  inputs.frontFootOffset = TextDecimal("3");
  inputs.rearFootOffset = TextDecimal("5");
  struct Case {
    Criterion criterion;
    double vFront;
    double targetAtFront;  // mils, at x = 18
    double targetAtRear;   // at x = 38
  };
  const Case cases[] = {
      {Criterion::kDesiredReadings, 7.6, -1, -1},
      {Criterion::kNone, 7.6, -1, -1},
      {Criterion::kGrowthAndSag, 11.6, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.criterion));
    inputs.criterion = c.criterion;
    const PlaneResults v = ComputeAlignment(inputs).vertical;
    EXPECT_NEAR(v.frontFootMove.value, c.vFront, 1e-12);
    EXPECT_TRUE(v.hasTarget);
    EXPECT_NEAR(v.target.at0 + v.target.perInch * 18, c.targetAtFront, 1e-12);
    EXPECT_NEAR(v.target.at0 + v.target.perInch * 38, c.targetAtRear, 1e-12);
    EXPECT_NEAR(v.measured.at0 + v.measured.perInch * 18 + v.frontFootMove.value, c.targetAtFront, 1e-12);
  }
}

}  // namespace
}  // namespace korva
