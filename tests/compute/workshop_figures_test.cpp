// The tools' computations against the trade's check figures: thermal growth, the reading
// a dial could not give, and a spacer coupling's flex-plane angles. All exact.
#include <gtest/gtest.h>

#include "support/exact_values.h"

#include <string>

#include "compute/exact_number.h"
#include "compute/exact_text.h"
#include "compute/missing_reading.h"
#include "compute/spacer_angles.h"
#include "compute/thermal_growth.h"

namespace korva::test {
namespace {

std::string Exact(const ResultValue& value) { return ExactTextOf(value).decimal; }

TEST(ThermalGrowthTest, TheCheckFiguresComeOutExactly) {
  struct Case {
    MachineHeat heat;
    int divisor;
    const char* growth;
  };
  const Case cases[] = {
      // cast iron, 5.9 millionths per inch per °F: mils
      {{"24", "5.9", "70", "170"}, 1000, "14.16"},
      {{"15", "5.9", "60", "110"}, 1000, "4.425"},
      {{"26", "5.9", "0", "250"}, 1000, "38.35"},
      // the same per kelvin (10.62) in mm and °C: 609.6 mm warmed 100 °F = 55.5... °C; a
      // round case instead: 600 mm warmed 55 K grows 0.35046 mm
      {{"600", "10.62", "20", "75"}, 1000000, "0.35046"},
      // cooling shrinks
      {{"24", "5.9", "170", "70"}, 1000, "-14.16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.growth);
    const MachineGrowth g = GrowthOf(c.heat, c.divisor);
    EXPECT_EQ(g.state, HeatState::kGrowth);
    EXPECT_EQ(Exact(g.growth), c.growth);
  }
}

TEST(ThermalGrowthTest, AMachineLeftEmptyStaysAsItIsAndAPartlyTypedOneIsNoFigure) {
  EXPECT_EQ(GrowthOf({"", " ", "", ""}, 1000).state, HeatState::kNone);
  EXPECT_EQ(Exact(GrowthOf({"", "", "", ""}, 1000).growth), "0");
  EXPECT_EQ(GrowthOf({"24", "5.9", "70", ""}, 1000).state, HeatState::kIncomplete);
  EXPECT_EQ(GrowthOf({"24", "5.9", "7O", "170"}, 1000).state, HeatState::kNotANumber);
  EXPECT_EQ(GrowthOf({"24", "5.9", "1e999999999", "170"}, 1000).state, HeatState::kNotANumber);
}

TEST(ThermalGrowthTest, TheColdOffsetIsTheStationaryGrowthLessTheMoveablesAndSigned) {
  const ResultValue pump = GrowthOf({"24", "5.9", "70", "170"}, 1000).growth;
  const ResultValue motor = GrowthOf({"15", "5.9", "60", "110"}, 1000).growth;
  EXPECT_EQ(SignedExact(ColdOffset(pump, GrowthOf({}, 1000).growth)), "+14.16");
  EXPECT_EQ(SignedExact(ColdOffset(pump, motor)), "+9.735");
  EXPECT_EQ(SignedExact(ColdOffset(motor, pump)), "-9.735");
  EXPECT_EQ(SignedExact(ColdOffset(pump, pump)), "0");
}

TEST(ThermalGrowthTest, AFigureGoesIntoASixCharacterFieldExactlyOrVisiblyRounded) {
  struct Case {
    const char* exact;
    const char* text;
    bool rounded;
    bool fits;
  };
  const Case cases[] = {
      {"14.16", "14.16", false, true},   {"4.425", "4.425", false, true},   {"-4.425", "-4.425", false, true},
      {"0.35046", "0.3505", true, true}, {"4.46925", "4.4693", true, true}, {"-0.22302", "-0.223", true, true},
      {"99.99999", "100", true, true},   {"-123456.5", "", false, false},   {"123456.5", "123457", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exact);
    const MachineGrowth g = GrowthOf({c.exact, "1", "0", "1"}, 1);
    const FieldFigure figure = FieldFigureOf(g.growth, 6);
    EXPECT_EQ(figure.fits, c.fits);
    if (c.fits) {
      EXPECT_EQ(figure.text, c.text);
    }
    EXPECT_EQ(figure.rounded, c.rounded);
  }
}

TEST(MissingReadingTest, TheMissingBoxIsFilledByTopPlusBottomEqualsLeftPlusRight) {
  struct Case {
    std::array<std::string, 4> dial;  // top, right, bottom, left
    std::size_t missing;
    const char* filled;
  };
  const Case cases[] = {
      {{"0", "10", "20", "?"}, 3, "10"},      // STAT left of the check figures
      {{"0", "-6", "-10", ""}, 3, "-4"},
      {{"", "8", "14", "6"}, 0, "0"},         // an empty box counts as 0
      {{"0", "", "-0.5", "0.25"}, 1, "-0.75"},
      {{"1.5", "2.25", "", "3"}, 2, "3.75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filled);
    const FilledReading r = FillMissingReading(c.dial, c.missing, 5);
    EXPECT_EQ(r.outcome, FilledReading::Outcome::kFilled);
    EXPECT_EQ(r.text, c.filled);
  }
  const FilledReading notANumber = FillMissingReading({"0", "1O", "20", ""}, 3, 5);
  EXPECT_EQ(notANumber.outcome, FilledReading::Outcome::kNotANumber);
  EXPECT_EQ(notANumber.position, 1u);
  const FilledReading tooLong = FillMissingReading({"0", "0.125", "-.003", ""}, 3, 5);
  EXPECT_EQ(tooLong.outcome, FilledReading::Outcome::kTooLong);
  EXPECT_EQ(tooLong.text, "-0.128");  // never rounded: a reading is as read
}

TEST(SpacerAnglesTest, EachFlexPlanesAngleIsADialsHalfReadingOverTheSpacer) {
  // A pure offset of 10 mils: moves -10 at both feet, D1 = 10: each dial reads 20 (half
  // 10), 1.0 mil/in at each flex plane: at the 1800 RPM row's 1.0 exactly ACCEPTABLE, at
  // 0.6 not. A spacer of 20 in halves the angles.
  SpacerPlane plane{Dec(10), Dec(8), Dec(20), Dec(0), ResultOf(-10), ResultOf(-10), 1};
  auto angles = SpacerAngles(plane, Dec("1.0"));
  ASSERT_TRUE(angles);
  EXPECT_EQ(Exact(angles->stationaryEnd), "-1");
  EXPECT_EQ(Exact(angles->moveableEnd), "-1");
  EXPECT_TRUE(angles->acceptable);
  EXPECT_FALSE(SpacerAngles(plane, Dec("0.6"))->acceptable);
  plane.spacerLength = Dec(20);
  EXPECT_EQ(Exact(SpacerAngles(plane, Dec("0.6"))->moveableEnd), "-0.5");

  // An angle: moves 8.6 and 12.6 (the correction line 8.6 + 0.2 (x - 18) mils): at the MOVE
  // dial (x = 10) 7, at the STAT dial (x = 0) 5; over D1 = 10, 0.7 and 0.5 mil/in.
  plane = {Dec(10), Dec(8), Dec(20), Dec(0), ResultOf(mpq_class(43, 5)), ResultOf(mpq_class(63, 5)), 1};
  angles = SpacerAngles(plane, Dec("0.7"));
  EXPECT_EQ(Exact(angles->stationaryEnd), "0.7");
  EXPECT_EQ(Exact(angles->moveableEnd), "0.5");
  EXPECT_TRUE(angles->acceptable);
  EXPECT_FALSE(SpacerAngles(plane, Dec("0.69"))->acceptable);

  // Millimetres: the same shafts a hundredth in mm over ten times the distances, in mm per
  // 100 mm: 0.07 and 0.05.
  plane = {Dec(100), Dec(80), Dec(200), Dec(0), ResultOf(mpq_class(43, 500)), ResultOf(mpq_class(63, 500)), 100};
  angles = SpacerAngles(plane, Dec("0.07"));
  EXPECT_EQ(Exact(angles->stationaryEnd), "0.07");
  EXPECT_EQ(Exact(angles->moveableEnd), "0.05");
  EXPECT_TRUE(angles->acceptable);

  plane.d3 = Dec(0.0);
  EXPECT_FALSE(SpacerAngles(plane, Dec("1")));
  EXPECT_EQ(SpacerToleranceScale(UnitsOf(JobUnits::inch)), 1);
  EXPECT_EQ(SpacerToleranceScale(UnitsOf(JobUnits::mm)), 100);
}

}  // namespace
}  // namespace korva::test
