#pragma once
// The row of the suggested tolerances (job/speed_tolerances.h) that a running speed takes.
#include <span>

#include "job/speed_tolerances.h"

namespace korva {

struct SpeedRow {
  const SuggestedTolerances* row = nullptr;
  bool aboveTable = false;  // the speed is above the last row, whose figures it takes
};

// The row for a running speed above 0: that of the speed itself, else of the next higher
// speed (the tighter figures); above the last row, the last row.
SpeedRow RowForSpeed(std::span<const SuggestedTolerances> table, double rpm);

struct SpacerRow {
  const SpacerTolerances* row = nullptr;
  bool aboveTable = false;
};

// As RowForSpeed.
SpacerRow SpacerRowForSpeed(std::span<const SpacerTolerances> table, double rpm);

}  // namespace korva
