#include "results/vertical_results_screen.h"

#include <string>
#include <vector>

#include "compute/move_direction.h"
#include "input/key_wait.h"
#include "job/job.h"
#include "job/program.h"
#include "job/shown_pass.h"
#include "results/results_screen_parts.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

const std::vector<std::string> kSideView = {
    "┌───────────────────┐           ┌─────────────────┐",
    "│                   │   █   █   │                 │",
    "│   Stationary      ├───█   █───┤    Moveable     │",
    "│   Equipment       ├───█   █───┤    Equipment    │",
    "│                   │   █   █   │                 │",
    "└─┬─┬───────────┬─┬─┘           └─┬─┬─────────┬─┬─┘",
    "  └─┘           └─┘               └─┘         └─┘  ",
};

// The seven drawing lines fill screen rows 7 to 13; arrows take 14 and 15, the amount 16, the shim
// words 17 and 18.
constexpr int kArrowRow = 14;
constexpr int kFrontFootCol = 51;  // middle of the foot
constexpr int kRearFootCol = 63;

// ADD starts over the foot's middle, REMOVE two columns to the left, SHIMS one.
void PrintShimWords(int footCol, const ResultValue& move) {
  if (IsPositiveMove(move)) {
    PrintAt(17, footCol, "ADD");
  } else {
    PrintAt(17, footCol - 2, "REMOVE");
  }
  PrintAt(18, footCol - 1, "SHIMS");
}

}  // namespace

void VerticalResultsScreen(Program& program, const AlignmentResults& results) {
  const UnitsTable& units = UnitsOf(program.state.job.units);
  const PlaneResults& plane = results.vertical;
  SetPrintColours(kLightGrey, kBlue, kBlue);
  program.state.help = HelpContext::kVerticalResults;
  const PrintKeyArming printKey(PrintKeyArming::OnReturn::keepArmed);
  const WindowScope scope;

  OpenResultsWindow(" Vertical Adjustments ");
  DrawMachines(kSideView);
  PrintShimWords(kFrontFootCol, plane.frontFootMove);
  PrintShimWords(kRearFootCol, plane.rearFootMove);
  PrintFootMove(kArrowRow, kFrontFootCol, plane.frontFootMove, units);
  PrintFootMove(kArrowRow, kRearFootCol, plane.rearFootMove, units);
  DrawPlaneSummary(plane, TolerancesOf(JobInView(program.state)), units);

  // The verdict follows the tolerances: F3 or a tool may change them while the screen
  // waits.
  for (Changed changed; (changed = WaitKeyOrChange()) != Changed::nothing;)
    if (changed == Changed::tolerances) RedrawPlaneSummary(plane, TolerancesOf(JobInView(program.state)), units);
  CloseWindow();
}

}  // namespace korva
