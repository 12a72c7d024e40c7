#include "tools/move_text.h"

#include "compute/move_direction.h"
#include "compute/result_digits.h"

namespace korva {

namespace {

std::string MoveText(const ResultValue& move, const char* positive, const char* otherwise) {
  const bool up = IsPositiveMove(move);
  return std::string(up ? "/\\" : "\\/") + " " + FormatResult("#####", move) + "  " + (up ? positive : otherwise);
}

}  // namespace

std::string VerticalMoveText(const ResultValue& move) { return MoveText(move, "ADD SHIMS", "REMOVE SHIMS"); }

std::string HorizontalMoveText(const ResultValue& move) { return MoveText(move, "RIGHT", "LEFT"); }

}  // namespace korva
