#include "tools/move_text.h"

#include "compute/fitted_result.h"
#include "compute/move_direction.h"

namespace korva {

namespace {

// The amount keeps the mask's width whatever its size, so that the text ends where the
// next plane's column starts.
std::string MoveText(const ResultValue& move, const char* mask, const char* positive, const char* otherwise) {
  const bool up = IsPositiveMove(move);
  return std::string(up ? "/\\" : "\\/") + " " + FittedResult(mask, move, std::string(mask).size()) + "  " +
         (up ? positive : otherwise);
}

}  // namespace

std::string VerticalMoveText(const ResultValue& move, const UnitsTable& units) {
  return MoveText(move, units.moveMask, "ADD SHIMS", "REMOVE SHIMS");
}

std::string HorizontalMoveText(const ResultValue& move, const UnitsTable& units) {
  return MoveText(move, units.moveMask, "RIGHT", "LEFT");
}

}  // namespace korva
