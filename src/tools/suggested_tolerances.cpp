#include "tools/suggested_tolerances.h"

namespace korva {

SpacerRow SpacerRowForSpeed(std::span<const SpacerTolerances> table, double rpm) {
  for (const SpacerTolerances& row : table)
    if (rpm <= row.rpm) return {&row, false};
  return {&table.back(), true};
}

SpeedRow RowForSpeed(std::span<const SuggestedTolerances> table, double rpm) {
  for (const SuggestedTolerances& row : table)
    if (rpm <= row.rpm) return {&row, false};
  return {&table.back(), true};
}

}  // namespace korva
