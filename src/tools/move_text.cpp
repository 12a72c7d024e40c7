/*
 * Builds the text of a foot move for both planes from one shared routine, which differs between
 * them only in the words for the two directions.
 */
#include "tools/move_text.h"

#include "compute/move_direction.h"
#include "compute/result_digits.h"

namespace korva {

namespace {

// The sign is judged once, so the arrow and the words cannot disagree.
std::string MoveText(const ResultValue& move, const char* mask, const char* positive, const char* otherwise) {
  const bool up = IsPositiveMove(move);
  return std::string(up ? "/\\" : "\\/") + " " + FormatResult(mask, move) + "  " + (up ? positive : otherwise);
}

}  // namespace

std::string VerticalMoveText(const ResultValue& move, const UnitsTable& units) {
  return MoveText(move, units.moveMask, "ADD SHIMS", "REMOVE SHIMS");
}

std::string HorizontalMoveText(const ResultValue& move, const UnitsTable& units) {
  return MoveText(move, units.moveMask, "RIGHT", "LEFT");
}

}  // namespace korva
