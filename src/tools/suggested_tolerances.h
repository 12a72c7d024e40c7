#pragma once
// The suggested alignment tolerances by running speed (data in suggested_tolerances.cpp).
#include <span>

namespace korva {

struct SuggestedTolerances {
  double rpm;
  // Shaft-end offset in mils (mm), angularity in mils per inch (mm per 100 mm).
  double offsetAcceptable;
  double offsetExcellent;
  double angularAcceptable;
  double angularExcellent;
};

// The rows in inch units and in millimetres, by rising speed.
std::span<const SuggestedTolerances> InchTolerancesBySpeed();
std::span<const SuggestedTolerances> MetricTolerancesBySpeed();

struct SpeedRow {
  const SuggestedTolerances* row = nullptr;
  bool aboveTable = false;  // the speed is above the last row, whose figures it takes
};

// The row for a running speed above 0: that of the speed itself, else of the next higher
// speed (the tighter figures); above the last row, the last row.
SpeedRow RowForSpeed(std::span<const SuggestedTolerances> table, double rpm);

// Spacer couplings: the largest offset per unit of spacer length, which is the angle at
// each flex plane, in mils per inch (mm per 100 mm).
struct SpacerTolerances {
  double rpm;
  double acceptable;
  double excellent;
};

std::span<const SpacerTolerances> InchSpacerTolerances();
std::span<const SpacerTolerances> MetricSpacerTolerances();

struct SpacerRow {
  const SpacerTolerances* row = nullptr;
  bool aboveTable = false;
};

// As RowForSpeed.
SpacerRow SpacerRowForSpeed(std::span<const SpacerTolerances> table, double rpm);

}  // namespace korva
