#pragma once
// What the vertical and the horizontal adjustments screens have in common: F7 armed for
// printing, the full-width window, the machine drawing, the arrows and amount under a
// moveable foot, and the shaft-end offset, slope and verdict of the plane.
#include <exception>
#include <string>
#include <vector>

#include "job/alignment_values.h"
#include "job/result_value.h"
#include "job/units.h"

namespace korva {

// Arms the keys of the result screens (F7 PRINT, from the function-key table) and switches
// the soft-key line on. On leaving by an exception they are always disarmed and their
// labels cleared, so they never stay armed on a later screen; on a normal return they are
// disarmed only when asked to be.
class PrintKeyArming {
 public:
  enum class OnReturn { keepArmed, disarm };
  explicit PrintKeyArming(OnReturn onReturn);
  ~PrintKeyArming();
  PrintKeyArming(const PrintKeyArming&) = delete;
  PrintKeyArming& operator=(const PrintKeyArming&) = delete;

 private:
  OnReturn onReturn_;
  int exceptions_;
};

// Rows 5 to 24, full width, with its caption at the top and the way out at the bottom.
void OpenResultsWindow(const std::string& caption);

// The machines, UTF-8 lines written from window row 2 on, column 16 of the screen.
void DrawMachines(const std::vector<std::string>& lines);

// "/\" (up) for a positive move, "\/" (down) otherwise, 0 included.
std::string MoveArrows(const ResultValue& move);

// Two rows of arrows from firstRow in column arrowCol (the middle of the foot), and the
// amount in mils on the row below them, its right edge under the foot's right edge.
void PrintFootMove(int firstRow, int arrowCol, const ResultValue& move, const UnitsTable& units);

// The plane's shaft-end offset and slope with their labels, then the verdict of the
// tolerances: ACCEPTABLE on the offset's row, NOT ACCEPTABLE on the slope's row.
void DrawPlaneSummary(const PlaneResults& plane, const Tolerances& tolerances, const UnitsTable& units);

// The same drawn again over itself, after a function-key handler (the tolerance window may
// have changed the verdict, which then moves to the other row): the two rows of the
// numbers and the verdict are blanked inside the frame first.
void RedrawPlaneSummary(const PlaneResults& plane, const Tolerances& tolerances, const UnitsTable& units);

}  // namespace korva
