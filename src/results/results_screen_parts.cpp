#include "results/results_screen_parts.h"

#include "compute/acceptance.h"
#include "compute/move_direction.h"
#include "compute/result_digits.h"
#include "input/function_keys.h"
#include "job/cp437.h"
#include "job/units.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "screen/window_style.h"

namespace korva {

namespace {

void DisarmPrintKey() { ArmFunctionKeys(KeyArming::kResultScreens, false); }

}  // namespace

PrintKeyArming::PrintKeyArming(OnReturn onReturn)
    : onReturn_(onReturn), exceptions_(std::uncaught_exceptions()) {
  ArmFunctionKeys(KeyArming::kResultScreens, true);
  SetSoftKeyLine(true);
}

PrintKeyArming::~PrintKeyArming() {
  // A higher count than at construction means a new exception is unwinding this scope; a plain
  // test for nonzero would also react to one already in flight when the object was made.
  if (onReturn_ == OnReturn::disarm || std::uncaught_exceptions() > exceptions_) DisarmPrintKey();
}

void OpenResultsWindow(const std::string& caption) {
  OpenWindow(5, 1, 20, 80, kFormWindow);
  WindowCaption(2, kFormCaption, caption);
  WindowCaption(5, kFormPrompt, " Press Any Key to Continue ");
}

void DrawMachines(const std::vector<std::string>& lines) {
  int row = 2;
  // PutText fills one cell a byte, so multi-byte UTF-8 lines would lose their alignment without
  // the conversion.
  for (const std::string& line : lines) WindowText(row++, 15, Cp437Text(line));
}

std::string MoveArrows(const ResultValue& move) { return IsPositiveMove(move) ? "/\\" : "\\/"; }

void PrintFootMove(int firstRow, int arrowCol, const ResultValue& move, const UnitsTable& units) {
  const std::string arrows = MoveArrows(move);
  PrintAt(firstRow, arrowCol, arrows);
  PrintAt(firstRow + 1, arrowCol, arrows);
  PrintAt(firstRow + 2, arrowCol - 3, FormatResult(units.moveMask, move));
}

void RedrawPlaneSummary(const PlaneResults& plane, const Tolerances& tolerances, const UnitsTable& units) {
  for (int row : {20, 22}) FillBox(row, 2, 1, 78, ' ', kFormWindow.fillAttr);
  SetPrintColours(kLightGrey, kBlue, kBlue);
  DrawPlaneSummary(plane, tolerances, units);
}

void DrawPlaneSummary(const PlaneResults& plane, const Tolerances& tolerances, const UnitsTable& units) {
  WindowText(14, 5, units.shaftEndLabel);
  PrintAt(20, 10, FormatResult(units.moveMask, plane.shaftEndOffset));
  WindowText(16, 5, units.slopeLabel);
  PrintAt(22, 10, FormatResult("##.#####", plane.slope));
  if (IsAcceptable(plane.shaftEndOffset, plane.slope, tolerances)) {
    PrintAt(20, 50, "ACCEPTABLE");
  } else {
    PrintAt(22, 50, "NOT ACCEPTABLE");
  }
}

}  // namespace korva
