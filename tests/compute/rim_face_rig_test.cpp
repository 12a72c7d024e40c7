// Rim and face against the model of the machines: the rig's geometry turned into the
// RIM and FACE dials' readings (support/alignment_rig.h), and the computation must give
// back exactly the moves, the offset at the rim dial's plane and the angularity.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "compute/compute_alignment.h"
#include "job/units.h"
#include "support/alignment_rig.h"

namespace korva {
namespace {

using test::Rig;
using test::RigPlane;

struct RimFaceCase {
  const char* name;
  JobUnits units;
  const char *d2, *d3, *faceDiameter;
  RigPlane vertical, horizontal;
  const char* droop;
  const char *stationaryRise, *frontRise, *rearRise;
};

mpq_class Q(const char* text) { return mpq_class(text); }
RigPlane Line(const char* offset, const char* angle) { return {Q(offset), Q(angle)}; }

TEST(RimFaceRig, TheComputationGivesTheGeometryBack) {
  const RimFaceCase cases[] = {
      {"pure offset", JobUnits::inch, "8", "20", "5", Line("10", "0"), Line("-4", "0"), "0", "0", "0", "0"},
      {"pure angle", JobUnits::inch, "8", "20", "5", Line("0", "1/2"), Line("0", "-3/10"), "0", "0", "0", "0"},
      {"offset and angle", JobUnits::inch, "8", "20", "5", Line("3", "1/5"), Line("-2", "1/10"), "0", "0", "0",
       "0"},
      {"large face, long D2", JobUnits::inch, "30", "24", "12", Line("-7", "1/8"), Line("5/2", "-1/20"), "0", "0",
       "0", "0"},
      {"bracket sag", JobUnits::inch, "8", "20", "5", Line("3", "1/5"), Line("-2", "1/10"), "3/2", "0", "0", "0"},
      {"growth of either machine, with sag", JobUnits::inch, "8", "20", "6", Line("-2", "-1/10"), Line("1/2", "1/20"),
       "1", "7", "3", "5"},
      {"mm: offset and angle", JobUnits::mm, "200", "500", "150", Line("1/4", "1/2500"), Line("-1/10", "-1/5000"),
       "0", "0", "0", "0"},
      {"mm: sag and growth", JobUnits::mm, "200", "500", "100", Line("1/10", "1/5000"), Line("1/50", "0"), "1/50",
       "1/10", "1/20", "2/25"},
  };
  for (const RimFaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Rig rig{0,          Q(c.d2),    Q(c.d3),           c.vertical,     c.horizontal,
                  Q(c.droop), Q(c.stationaryRise), Q(c.frontRise), Q(c.rearRise)};
    const UnitsTable& units = UnitsOf(c.units);
    const DialTable<mpq_class> readings = test::RimFaceRigReadings(rig, Q(c.faceDiameter));
    for (std::size_t dial = 0; dial < 2; ++dial)  // both dials obey the sum rule
      EXPECT_EQ(readings[dial][top] - readings[dial][right] + readings[dial][bottom] - readings[dial][left], 0);

    const AlignmentResults results =
        ComputeAlignment(test::RimFaceRigInputs(rig, Q(c.faceDiameter), units.slopeScale));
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

// End float: the moveable shaft slides along its axis between readings. With the second
// FACE dial 180 degrees from the first the computation gives the geometry back exactly;
// from the first FACE dial alone the float shows as an error in the plane it upsets.
TEST(RimFaceRig, ASecondFaceDialCancelsEndFloat) {
  struct FloatCase {
    const char* name;
    JobUnits units;
    const char *d2, *d3, *faceDiameter;
    RigPlane vertical, horizontal;
    const char* droop;
    std::array<const char*, 4> endFloat;  // at Top, Right, Bottom, Left
    bool upsetsVertical, upsetsHorizontal;
  };
  const FloatCase cases[] = {
      {"no float", JobUnits::inch, "8", "20", "5", Line("3", "1/5"), Line("-2", "1/10"), "0", {"0", "0", "0", "0"},
       false, false},
      {"float at Bottom", JobUnits::inch, "8", "20", "5", Line("3", "1/5"), Line("-2", "1/10"), "0",
       {"0", "0", "3", "0"}, true, false},
      {"float at Right and Left, unequal", JobUnits::inch, "8", "20", "4", Line("0", "1/2"), Line("0", "-3/10"), "1",
       {"0", "2", "2", "-1"}, true, true},
      {"float already at Top", JobUnits::inch, "30", "24", "12", Line("-7", "1/8"), Line("5/2", "-1/20"), "0",
       {"5/4", "0", "-1/2", "0"}, true, false},
      {"mm: float", JobUnits::mm, "200", "500", "150", Line("1/4", "1/2500"), Line("-1/10", "-1/5000"), "1/50",
       {"0", "1/20", "-3/100", "1/100"}, true, true},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Rig rig{0, Q(c.d2), Q(c.d3), c.vertical, c.horizontal, Q(c.droop), 0, 0, 0};
    const UnitsTable& units = UnitsOf(c.units);
    std::array<mpq_class, 4> endFloat;
    for (std::size_t p = 0; p < 4; ++p) endFloat[p] = Q(c.endFloat[p]);
    const AlignmentResults withSecond =
        ComputeAlignment(test::RimFaceRigFloatInputs(rig, Q(c.faceDiameter), units.slopeScale, endFloat, true));
    const AlignmentResults firstOnly =
        ComputeAlignment(test::RimFaceRigFloatInputs(rig, Q(c.faceDiameter), units.slopeScale, endFloat, false));
    for (const bool vertical : {true, false}) {
      SCOPED_TRACE(vertical ? "vertical" : "horizontal");
      const test::RigCorrection expected = test::RigExpected(rig, vertical);
      const mpq_class slope = expected.angularity * units.slopeScale.numerator / units.slopeScale.denominator;
      const PlaneResults& plane = vertical ? withSecond.vertical : withSecond.horizontal;
      EXPECT_EQ(plane.frontFootMove.exact.Text(), expected.frontMove.get_str());
      EXPECT_EQ(plane.rearFootMove.exact.Text(), expected.rearMove.get_str());
      EXPECT_EQ(plane.shaftEndOffset.exact.Text(), expected.offset.get_str());
      EXPECT_EQ(plane.slope.exact.Text(), slope.get_str());
      // The rim dial reads no float, so the offset stays; the slope and the moves do not.
      const PlaneResults& single = vertical ? firstOnly.vertical : firstOnly.horizontal;
      const bool upset = vertical ? c.upsetsVertical : c.upsetsHorizontal;
      EXPECT_EQ(single.slope.exact.Text() != slope.get_str(), upset);
      EXPECT_EQ(single.rearFootMove.exact.Text() != expected.rearMove.get_str(), upset);
    }
  }
}

// The second dial's sign: with the shaft rising 0.2 mil/in and turning 0.1 mil/in to the
// Right (diameter 5) and 1 mil of float at Bottom, FACE reads 0 -0.25 0 -0.75 and the
// second dial 0 0.25 2 0.75; half the difference, 0 -0.25 -1 -0.75, is the float-free FACE.
TEST(RimFaceRig, SecondFaceDialReadings) {
  const Rig rig{0, 8, 20, {3, mpq_class(1, 5)}, {-2, mpq_class(1, 10)}, 0, 0, 0, 0};
  const test::RimFaceRigDials dials = test::RimFaceRigReadingsWithFloat(rig, 5, {0, 0, 1, 0});
  std::string first, second;
  for (std::size_t p = 0; p < 4; ++p) {
    first += test::DecimalText(dials.readings[moveable][p]) + " ";
    second += test::DecimalText(dials.secondFace[p]) + " ";
  }
  EXPECT_EQ(first, "0 -0.25 0 -0.75 ");
  EXPECT_EQ(second, "0 0.25 2 0.75 ");
}

// The readings screen's case in the README: the moveable shaft 3 mils high at the rim dial
// and rising 0.2 mil/in, 2 mils to the Left and turning 0.1 mil/in to the Right, a face
// diameter of 5 in: RIM 0 -5 -6 -1, FACE 0 -0.25 -1 -0.75, and the moves that take it back.
TEST(RimFaceRig, ReadingsOfAKnownGeometry) {
  const Rig rig{0, 8, 20, {3, mpq_class(1, 5)}, {-2, mpq_class(1, 10)}, 0, 0, 0, 0};
  const DialTable<mpq_class> readings = test::RimFaceRigReadings(rig, 5);
  const auto text = [&](Shaft dial) {
    std::string all;
    for (const mpq_class& r : readings[dial]) all += test::DecimalText(r) + " ";
    return all;
  };
  EXPECT_EQ(text(stationary), "0 -5 -6 -1 ");
  EXPECT_EQ(text(moveable), "0 -0.25 -1 -0.75 ");
  const AlignmentResults results = ComputeAlignment(test::RimFaceRigInputs(rig, 5, UnitsOf(JobUnits::inch).slopeScale));
  EXPECT_EQ(results.vertical.frontFootMove.exact.Text(), "-23/5");
  EXPECT_EQ(results.vertical.rearFootMove.exact.Text(), "-43/5");
  EXPECT_EQ(results.vertical.shaftEndOffset.exact.Text(), "-3");
  EXPECT_EQ(results.vertical.slope.exact.Text(), "-1/5000");
  EXPECT_EQ(results.horizontal.frontFootMove.exact.Text(), "6/5");
  EXPECT_EQ(results.horizontal.rearFootMove.exact.Text(), "-4/5");
  EXPECT_EQ(results.horizontal.shaftEndOffset.exact.Text(), "2");
  EXPECT_EQ(results.horizontal.slope.exact.Text(), "-1/10000");
}

}  // namespace
}  // namespace korva
