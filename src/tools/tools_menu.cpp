#include "tools/tools_menu.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "dialogs/menu.h"
#include "job/shown_pass.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "screen/window_style.h"
#include "tools/foot_lock_window.h"
#include "tools/missing_reading_window.h"
#include "tools/planned_move_window.h"
#include "tools/soft_foot_window.h"
#include "tools/speed_tolerance_window.h"
#include "tools/thermal_growth_window.h"
#include "tools/tool_scope.h"

namespace korva {

namespace {

// Where a tool can work: over any screen, or over the result screens only, on the pass
// they show.
enum class ToolPlace { anyScreen, resultScreens };

struct Tool {
  const char* item;  // as the menu shows it, two blanks first as in the system's menus
  void (*open)(Program& program);
  ToolPlace place;
  // The tool's help, for F1 while the notice of a tool opened away from its place shows.
  const HelpPage& (*help)();
};

// The menu, in order. A new tool is one entry here and its window's file.
constexpr Tool kTools[] = {
    {"  Soft Foot Check", SoftFootWindow, ToolPlace::anyScreen, SoftFootHelp},
    {"  Tolerances by Speed", SpeedToleranceWindow, ToolPlace::anyScreen, SpeedToleranceHelp},
    {"  Foot Lock", FootLockWindow, ToolPlace::resultScreens, FootLockHelp},
    {"  Planned Move", PlannedMoveWindow, ToolPlace::resultScreens, PlannedMoveHelp},
    {"  Thermal Growth", ThermalGrowthWindow, ToolPlace::anyScreen, ThermalGrowthHelp},
    {"  Missing Reading", MissingReadingWindow, ToolPlace::anyScreen, MissingReadingHelp},
};

// Opened away from the result screens, a tool of theirs has no results to work on: it
// says so, in its own name (" Foot Lock ", "The foot lock works on ...").
void ShowOnlyOnResults(Program& program, const Tool& tool) {
  const std::string name = std::string(tool.item).substr(2);
  std::string lower = name;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const ToolScope scope(program, tool.help());
  const std::string text = "The " + lower + " works on a pass's results: open it on a result screen.";
  ShowToolNotice((" " + name + " ").c_str(), text.c_str());
}

}  // namespace

Changed OpenTool(Program& program, std::size_t index) {
  const Tool& tool = kTools[index];
  if (tool.place == ToolPlace::resultScreens && !PassShown(program.state)) {
    ShowOnlyOnResults(program, tool);
    return Changed::nothing;
  }
  const AlignmentJob before = JobInView(program.state);
  tool.open(program);
  return ChangeBetween(before, JobInView(program.state));
}

Changed ToolsHandler(Program& program) {
  WindowScope scope;
  std::vector<std::string> items;
  for (const Tool& tool : kTools) items.emplace_back(tool.item);
  OpenWindow(9, 26, static_cast<int>(items.size()) + 2, 30, kChoiceMenuWindow);
  WindowCaption(2, kChoiceMenuCaption, "Tools");
  const int choice = ChooseFromList(items, 1, kChoiceMenuBar);
  CloseWindow();
  if (choice < 1) return Changed::nothing;
  return OpenTool(program, static_cast<std::size_t>(choice - 1));
}

}  // namespace korva
