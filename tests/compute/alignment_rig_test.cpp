// The computation against a model of the machines: each case is a geometry (an offset and
// an angle in each plane, a bracket sag, thermal growth of either machine) turned into the
// readings the dials would show (support/alignment_rig.h), and the computation must give
// back exactly the moves, the offset at the coupling centre and the angularity that bring
// the hot shafts into one line.
#include "support/alignment_rig.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "compute/acceptance.h"
#include "compute/compute_alignment.h"
#include "job/units.h"
#include "support/exact_values.h"

namespace korva {

using test::Result;
using test::TypedOf;
using test::Dec;
namespace {

using test::Rig;
using test::RigPlane;

struct RigCase {
  const char* name;
  JobUnits units;
  const char *d1, *d2, *d3;
  RigPlane vertical, horizontal;
  const char* droop;
  const char *stationaryRise, *frontRise, *rearRise;
};

mpq_class Q(const char* text) { return mpq_class(text); }

Rig RigOf(const RigCase& c) {
  return {Q(c.d1),    Q(c.d2),   Q(c.d3),
          c.vertical, c.horizontal, Q(c.droop), Q(c.stationaryRise), Q(c.frontRise), Q(c.rearRise)};
}

RigPlane Line(const char* offset, const char* angle) { return {Q(offset), Q(angle)}; }

TEST(AlignmentRig, TheComputationGivesTheGeometryBack) {
  const RigCase cases[] = {
      {"pure offset", JobUnits::inch, "10", "8", "20", Line("10", "0"), Line("-4", "0"), "0", "0", "0", "0"},
      {"pure offset, long D2", JobUnits::inch, "10", "30", "20", Line("10", "0"), Line("-4", "0"), "0", "0", "0", "0"},
      {"pure angle", JobUnits::inch, "10", "8", "20", Line("0", "1/2"), Line("0", "-3/10"), "0", "0", "0", "0"},
      {"offset and angle", JobUnits::inch, "10", "8", "20", Line("3", "1/5"), Line("-2", "1/10"), "0", "0", "0", "0"},
      {"bracket sag", JobUnits::inch, "10", "8", "20", Line("3", "1/5"), Line("-2", "1/10"), "3/2", "0", "0", "0"},
      {"stationary machine grows", JobUnits::inch, "10", "8", "20", Line("3", "1/5"), Line("0", "0"), "0", "5", "0",
       "0"},
      {"moveable machine grows", JobUnits::inch, "12", "6", "24", Line("0", "0"), Line("1", "0"), "0", "0", "4", "6"},
      {"both grow, with sag", JobUnits::inch, "10", "8", "20", Line("-2", "-1/10"), Line("1/2", "1/20"), "1", "7",
       "3", "5"},
      {"mm: pure offset", JobUnits::mm, "250", "200", "500", Line("1/4", "0"), Line("-1/10", "0"), "0", "0", "0",
       "0"},
      {"mm: pure angle", JobUnits::mm, "250", "200", "500", Line("0", "1/2500"), Line("0", "-1/5000"), "0", "0", "0",
       "0"},
      {"mm: sag and growth", JobUnits::mm, "250", "200", "500", Line("1/10", "1/5000"), Line("1/50", "0"), "1/50",
       "1/10", "1/20", "2/25"},
  };
  for (const RigCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Rig rig = RigOf(c);
    const UnitsTable& units = UnitsOf(c.units);
    // Readings a dial can show: every dial obeys the sum rule exactly.
    const DialTable<mpq_class> readings = test::RigReadings(rig);
    for (std::size_t shaft = 0; shaft < 2; ++shaft)
      EXPECT_EQ(readings[shaft][top] - readings[shaft][right] + readings[shaft][bottom] - readings[shaft][left], 0);

    const AlignmentResults results = ComputeAlignment(test::RigInputs(rig, units.slopeScale));
    for (const bool vertical : {true, false}) {
      SCOPED_TRACE(vertical ? "vertical" : "horizontal");
      const PlaneResults& plane = vertical ? results.vertical : results.horizontal;
      const test::RigCorrection expected = test::RigExpected(rig, vertical);
      const mpq_class slope = expected.angularity * units.slopeScale.numerator / units.slopeScale.denominator;
      EXPECT_EQ(plane.frontFootMove.exact.Text(), expected.frontMove.get_str());
      EXPECT_EQ(plane.rearFootMove.exact.Text(), expected.rearMove.get_str());
      EXPECT_EQ(plane.shaftEndOffset.exact.Text(), expected.offset.get_str());
      EXPECT_EQ(plane.slope.exact.Text(), slope.get_str());
    }
  }
}

// The rig's own picture of the conventions: a moveable shaft 10 mils high and 4 to the
// right reads as the readings screen would take them, and a bare sag check reads minus the
// total indicator sag at the bottom.
TEST(AlignmentRig, ReadingsOfAKnownGeometry) {
  Rig rig{10, 8, 20, {10, 0}, {4, 0}, 0, 0, 0, 0};
  const DialTable<mpq_class> readings = test::RigReadings(rig);
  const auto text = [&](Shaft shaft) {
    std::string all;
    for (const mpq_class& r : readings[shaft]) all += test::DecimalText(r) + " ";
    return all;
  };
  EXPECT_EQ(text(stationary), "0 6 20 14 ");
  EXPECT_EQ(text(moveable), "0 -6 -20 -14 ");
  Rig bar{10, 8, 20, {0, 0}, {0, 0}, mpq_class(3, 2), 0, 0, 0};
  EXPECT_EQ(test::DecimalText(test::RigReadings(bar)[stationary][bottom]), "-3");
  EXPECT_EQ(test::DecimalText(mpq_class(-7, 40)), "-0.175");
  EXPECT_EQ(test::DecimalText(mpq_class(1, 3)), "");
}

// A parallel offset of 10 mils (STAT 0 10 20 10, MOVE 0 -10 -20 -10) is that offset, with
// no angle, whatever D2 is: NOT ACCEPTABLE at 1.5 mils and 0.3 mil/in.
TEST(AlignmentRig, AParallelOffsetIsJudgedAsItsSizeWhateverD2) {
  for (const char* d2 : {"8", "30"}) {
    SCOPED_TRACE(d2);
    const Rig rig{10, Q(d2), 20, {10, 0}, {0, 0}, 0, 0, 0, 0};
    const DialTable<mpq_class> readings = test::RigReadings(rig);
    EXPECT_EQ(readings[stationary][right], 10);
    EXPECT_EQ(readings[moveable][bottom], -20);
    const PlaneResults v = ComputeAlignment(test::RigInputs(rig, UnitsOf(JobUnits::inch).slopeScale)).vertical;
    EXPECT_EQ(v.frontFootMove.exact.Text(), "-10");
    EXPECT_EQ(v.rearFootMove.exact.Text(), "-10");
    EXPECT_EQ(v.shaftEndOffset.exact.Text(), "-10");
    EXPECT_EQ(v.slope.exact.Text(), "0");
    EXPECT_FALSE(IsAcceptable(v.shaftEndOffset, v.slope, Tolerances{TypedOf(1.5).value, TypedOf(0.3).value, 1000}));
    EXPECT_TRUE(IsAcceptable(v.shaftEndOffset, v.slope, Tolerances{TypedOf(10).value, TypedOf(0).value, 1000}));
  }
}

}  // namespace
}  // namespace korva
