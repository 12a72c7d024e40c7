#pragma once

namespace korva {

// The two dial faces, STAT and MOVE, with a box at each of their four positions, drawn
// into the current window (whose top-left corner is at row 5, column 1) on window rows
// 1 to 13 from window column 2. The reading fields lie inside the boxes.
void DrawDialDiagram();
// The same with other names on the two faces (at most six characters each): RIM and FACE.
void DrawDialDiagram(const char* firstDial, const char* secondDial);

}  // namespace korva
