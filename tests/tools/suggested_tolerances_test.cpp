#include "tools/suggested_tolerances.h"

#include <gtest/gtest.h>

#include "job/units.h"
#include "support/exact_values.h"

namespace korva::test {
namespace {

TEST(SuggestedTolerancesTest, ASpeedTakesItsRowOrTheNextHigherAndAboveTheTableTheLast) {
  struct Case {
    double rpm;
    double row;
    bool above;
  };
  const Case cases[] = {
      {1, 600, false},    {600, 600, false},   {601, 900, false},   {1800, 1800, false},
      {1801, 3600, false}, {7200, 7200, false}, {7201, 7200, true}, {1e6, 7200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rpm);
    const SpeedRow found = RowForSpeed(UnitsOf(JobUnits::inch).speedTolerances, c.rpm);
    EXPECT_EQ(found.row->rpm, c.row);
    EXPECT_EQ(found.aboveTable, c.above);
  }
  const SpeedRow metric = RowForSpeed(UnitsOf(JobUnits::mm).speedTolerances, 1501);
  EXPECT_EQ(Dec(metric.row->rpm), Dec(3000));
  EXPECT_EQ(Dec(metric.row->offsetAcceptable), Dec(0.06));
}

TEST(SuggestedTolerancesTest, The1800RowHoldsThePublishedFigures) {
  const SuggestedTolerances& row = *RowForSpeed(UnitsOf(JobUnits::inch).speedTolerances, 1800).row;
  EXPECT_EQ(Dec(row.offsetAcceptable), Dec(3.0));
  EXPECT_EQ(Dec(row.offsetExcellent), Dec(2.0));
  EXPECT_EQ(Dec(row.angularAcceptable), Dec(0.5));
  EXPECT_EQ(Dec(row.angularExcellent), Dec(0.3));
}

}  // namespace
}  // namespace korva::test
