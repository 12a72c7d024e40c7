#pragma once
// Cell writing shared by the field editors: one cell in the print colours, and the
// cursor. Positions off the screen are never written.
#include <algorithm>
#include <cstdint>

#include "platform/console.h"
#include "screen/screen.h"

namespace korva {

inline void PutFieldChar(int row, int col, char ch) {
  if (OnScreen(row, col)) CellAt(row, col) = ScreenCell{static_cast<std::uint8_t>(ch), PrintAttr()};
}

inline void PlaceFieldCursor(int row, int col) {
  LocateCursor(row, std::clamp(col, 1, kScreenCols));
  ShowCursor(true);
}

}  // namespace korva
