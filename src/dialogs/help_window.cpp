#include <array>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/help_window.h"
#include "dialogs/screen_help.h"
#include "input/key_wait.h"
#include "job/job.h"
#include "job/program_state.h"
#include "job/units.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

// The help of the project information screen, by window row; row 4 stays empty.
constexpr std::array<std::pair<int, const char*>, 16> kMainHelp = {{
    {1, "Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to move between entry"},
    {2, "fields.  After all entries are complete and correct, press [ESC] to"},
    {3, "continue to next Input Screen.  The title information is not required."},
    {5, "Alignment Criteria:"},
    {6, "  1 - Desired Reading:  Used if you know the desired final indicator"},
    {7, "      Readings."},
    {8, "  2 - Growth and Sag:  Used if you know the sag of the alignment bracket"},
    {9, "      and the desired offset of the moveable equipment, for growth etc."},
    {10, "Function Keys:"},
    {11, "  Press [F1] for help."},
    {12, "  Press [F2] to clear input values."},
    {13, "  Press [F3] to set or change the alignment tolerances."},
    {14, "  Press [F4] for information about Vosk Engineering."},
    {15, "  Press [F5] to use a four function calculator."},
    {16, "  Press [F7] to print report to Epson FX Std. printer."},
    {17, "  Press [F10] to exit program."},
}};

// The first line names the unit of the job (job/units.h).
constexpr std::array<const char*, 3> kDimensionsHelp = {
    "between the hub of the moveable equipment hub and its front foot, and",
    "between the feet of the moveable equipment; D1, D2, and D3.",
    "respectively.",
};

constexpr WindowStyle kHelpWindow{MakeAttr(kBlack, kCyan), MakeAttr(kBlack, kCyan), kDoubleFrame};

// The caption of a screen's help; nullptr where no screen is in use, which gets the
// general help.
const char* ScreenCaption(HelpContext context) {
  switch (context) {
    case HelpContext::kProjectInformation: return " Main Menu Help Screen ";
    case HelpContext::kEquipmentDimensions: return " Dimensional Information Input Help ";
    case HelpContext::kDesiredReadings: return " Desired Readings Input Help ";
    case HelpContext::kGrowthAndSag: return " Sag and Offset Input Help ";
    case HelpContext::kActualReadings: return " Actual Readings Input Help ";
    case HelpContext::kRimFaceReadings: return " Rim and Face Readings Help ";
    case HelpContext::kRimFaceDesiredReadings: return " Desired Readings Input Help ";
    case HelpContext::kVerticalResults: return " Vertical Results Screen Help ";
    case HelpContext::kHorizontalResults: return " Horizontal Results Screen Help ";
    case HelpContext::kNone: break;
  }
  return nullptr;
}

}  // namespace

Changed HelpHandler(Program& program) {
  WindowScope scope;
  OpenWindow(5, 1, 20, 80, kHelpWindow);
  WindowCaption(5, MakeAttr(kBlink + kBlack, kCyan), " Press Any Key to Continue ");
  ClearWindow();
  const HelpContext helpContext = program.state.help.screen;
  const HelpPage* page = program.state.help.page;
  const char* caption = page != nullptr ? page->caption : ScreenCaption(helpContext);
  WindowCaption(2, MakeAttr(kBlack, kCyan), caption != nullptr ? caption : " Help Screen ");
  if (page != nullptr) {
    for (std::size_t i = 0; i < page->lines.size(); ++i) WindowText(2 + static_cast<int>(i), 3, page->lines[i]);
  } else if (helpContext == HelpContext::kProjectInformation) {
    for (const auto& [row, text] : kMainHelp) WindowText(row, 3, text);
  } else if (helpContext == HelpContext::kEquipmentDimensions) {
    WindowText(2, 3, UnitsOf(program.state.job.units).dimensionsHelp);
    for (std::size_t i = 0; i < kDimensionsHelp.size(); ++i) WindowText(3 + static_cast<int>(i), 3, kDimensionsHelp[i]);
  } else if (caption == nullptr) {
    WindowCenterText(2, "No furthur help is available.");
  } else {
    const std::vector<std::string> lines = ScreenHelpLines(helpContext, UnitsOf(program.state.job.units));
    for (std::size_t i = 0; i < lines.size(); ++i) WindowText(1 + static_cast<int>(i), 3, lines[i]);
  }
  WaitKey();
  return Changed::nothing;
}

HelpPageScope::HelpPageScope(Program& program, const HelpPage& page)
    : state_(program.state), before_(program.state.help) {
  state_.help = HelpTopic(page);
}

HelpPageScope::~HelpPageScope() { state_.help = before_; }

}  // namespace korva
