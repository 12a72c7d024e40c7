#pragma once
// The cell primitives every screen is drawn with. Rows and columns count from 1; they
// write cells directly and never move the cursor.
#include <cstdint>
#include <string>
#include <vector>

namespace korva {

using SavedCells = std::vector<std::uint8_t>;  // 2 bytes a cell: character, attribute

void PutText(int row, int col, const std::string& text, std::uint8_t attr);
void FillBox(int row, int col, int rows, int cols, std::uint8_t ch, std::uint8_t attr);
void PaintBox(int row, int col, int rows, int cols, std::uint8_t attr);
void SaveBox(int row, int col, int rows, int cols, SavedCells& buffer);
void RestoreBox(int row, int col, int rows, int cols, const SavedCells& buffer);
// direction "D" moves the box one row down, anything else one row up.
void ShiftBoxRows(const std::string& direction, int row, int col, int rows, int cols);
void CenterText(int row, int leftCol, int rightCol, const std::string& text, std::uint8_t attr);

}  // namespace korva
