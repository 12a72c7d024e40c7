#include "tools/suggested_tolerances.h"

#include <iterator>

namespace korva {

namespace {

// Source: commonly published suggested tolerances, for short flexible couplings (spacer
// couplings below; rigid couplings take the coupling maker's figures).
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

// Source: commonly published suggested tolerances for spacer couplings, as an offset per
// unit of spacer length (the angle at each flex plane).
//   rpm, acceptable, excellent
constexpr SpacerTolerances kInchSpacerRows[] = {
    // mils per inch of spacer
    {600, 3.0, 1.8}, {900, 2.0, 1.2}, {1200, 1.5, 0.9}, {1800, 1.0, 0.6}, {3600, 0.5, 0.3}, {7200, 0.3, 0.2},
};
constexpr SpacerTolerances kMetricSpacerRows[] = {
    // mm per 100 mm of spacer
    {750, 0.25, 0.15},
    {1500, 0.12, 0.07},
    {3000, 0.07, 0.04},
    {6000, 0.03, 0.02},
};

}  // namespace

std::span<const SpacerTolerances> InchSpacerTolerances() { return kInchSpacerRows; }
std::span<const SpacerTolerances> MetricSpacerTolerances() { return kMetricSpacerRows; }

SpacerRow SpacerRowForSpeed(std::span<const SpacerTolerances> table, double rpm) {
  for (const SpacerTolerances& row : table)
    if (rpm <= row.rpm) return {&row, false};
  return {&table.back(), true};
}

std::span<const SuggestedTolerances> InchTolerancesBySpeed() { return kInchRows; }
std::span<const SuggestedTolerances> MetricTolerancesBySpeed() { return kMetricRows; }

SpeedRow RowForSpeed(std::span<const SuggestedTolerances> table, double rpm) {
  for (const SuggestedTolerances& row : table)
    if (rpm <= row.rpm) return {&row, false};
  return {&table.back(), true};
}

}  // namespace korva
