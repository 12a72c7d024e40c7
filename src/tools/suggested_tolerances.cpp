#include "tools/suggested_tolerances.h"

#include <iterator>

namespace korva {

namespace {

// Source: commonly published suggested tolerances, for short flexible couplings (spacer and
// rigid couplings take the coupling maker's figures).
//   rpm, offset acceptable, offset excellent, angularity acceptable, angularity excellent
constexpr SuggestedTolerances kInchRows[] = {
    // mils; mils per inch
    {600, 9.0, 5.0, 1.5, 1.0},  {900, 6.0, 3.0, 1.0, 0.7},  {1200, 4.0, 2.5, 0.8, 0.5},
    {1800, 3.0, 2.0, 0.5, 0.3}, {3600, 1.5, 1.0, 0.3, 0.2}, {7200, 1.0, 0.5, 0.2, 0.1},
};
constexpr SuggestedTolerances kMetricRows[] = {
    // mm; mm per 100 mm
    {750, 0.19, 0.09, 0.13, 0.09},
    {1500, 0.09, 0.06, 0.07, 0.05},
    {3000, 0.06, 0.03, 0.04, 0.03},
    {6000, 0.03, 0.02, 0.03, 0.02},
};

}  // namespace

std::span<const SuggestedTolerances> InchTolerancesBySpeed() { return kInchRows; }
std::span<const SuggestedTolerances> MetricTolerancesBySpeed() { return kMetricRows; }

SpeedRow RowForSpeed(std::span<const SuggestedTolerances> table, double rpm) {
  for (const SuggestedTolerances& row : table)
    if (rpm <= row.rpm) return {&row, false};
  return {&table.back(), true};
}

}  // namespace korva
