#include "tools/tools_menu.h"

#include <iterator>
#include <string>
#include <vector>

#include "dialogs/menu.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "screen/window_style.h"
#include "tools/foot_lock_window.h"
#include "tools/missing_reading_window.h"
#include "tools/planned_move_window.h"
#include "tools/soft_foot_window.h"
#include "tools/speed_tolerance_window.h"
#include "tools/thermal_growth_window.h"

namespace korva {

namespace {

struct Tool {
  const char* item;  // as the menu shows it, two blanks first as in the system's menus
  void (*open)(Program& program);
};

// The menu, in order. A new tool is one entry here and its window's file.
constexpr Tool kTools[] = {
    {"  Soft Foot Check", SoftFootWindow},
    {"  Tolerances by Speed", SpeedToleranceWindow},
    {"  Foot Lock", FootLockWindow},
    {"  Planned Move", PlannedMoveWindow},
    {"  Thermal Growth", ThermalGrowthWindow},
    {"  Missing Reading", MissingReadingWindow},
};

}  // namespace

void ToolsHandler(Program& program) {
  WindowScope scope;
  std::vector<std::string> items;
  for (const Tool& tool : kTools) items.emplace_back(tool.item);
  OpenWindow(9, 26, static_cast<int>(items.size()) + 2, 30, kChoiceMenuWindow);
  WindowCaption(2, kChoiceMenuCaption, "Tools");
  const int choice = ChooseFromList(items, 1, kChoiceMenuBar);
  CloseWindow();
  if (choice >= 1) kTools[static_cast<std::size_t>(choice - 1)].open(program);
}

}  // namespace korva
