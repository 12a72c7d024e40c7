#include "results/horizontal_results_screen.h"

#include <string>
#include <vector>

#include "input/key_wait.h"
#include "job/job.h"
#include "job/program.h"
#include "job/shown_pass.h"
#include "results/results_screen_parts.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

const std::vector<std::string> kTopView = {
    "  ┌─┐           ┌─┐               ┌─┐         ┌─┐  ",
    "┌─┴─┴───────────┴─┴─┐           ┌─┴─┴─────────┴─┴─┐",
    "│                   │   █   █   │                 │",
    "│   Stationary      ├───█   █───┤    Moveable     │",
    "│   Equipment       ├───█   █───┤    Equipment    │",
    "│                   │   █   █   │                 │",
    "└─┬─┬───────────┬─┬─┘           └─┬─┬─────────┬─┬─┘",
    "  └─┘           └─┘               └─┘         └─┘  ",
};

// The eight drawing lines fill screen rows 7 to 14, so the arrows take rows 15 and 16 and the
// amount row 17.
constexpr int kArrowRow = 15;
constexpr int kFrontFootCol = 51;  // middle of the foot pair
constexpr int kRearFootCol = 63;

}  // namespace

void HorizontalResultsScreen(Program& program, const AlignmentResults& results) {
  const UnitsTable& units = UnitsOf(program.state.job.units);
  const PlaneResults& plane = results.horizontal;
  SetPrintColours(kLightGrey, kBlue, kBlue);
  program.state.help = HelpContext::kHorizontalResults;
  const PrintKeyArming printKey(PrintKeyArming::OnReturn::disarm);
  const WindowScope scope;

  OpenResultsWindow(" Horizontal Adjustments ");
  DrawMachines(kTopView);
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
