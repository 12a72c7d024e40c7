#include "app/title_line.h"

#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

void ShowTitleLine(const std::string& name, const std::string& title) {
  OpenWindow(1, 1, 4, 80, MakeAttr(15, 1), MakeAttr(7, 4), 3, 0, 0, 0);
  WindowCenterText(1, name + ":  " + title);
  WindowCenterText(2, "by Vosk Engineering");
}

}  // namespace korva
