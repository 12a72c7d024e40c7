/*
 * Draws the title box across the top of the screen; the window is opened first because the two
 * centred texts are written into it.
 */
#include "app/title_line.h"

#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr WindowStyle kTitleLineWindow{MakeAttr(kWhite, kBlue), MakeAttr(kLightGrey, kRed), kDoubleTopFrame};

}  // namespace

void ShowTitleLine(const std::string& name, const std::string& title) {
  OpenWindow(1, 1, 4, 80, kTitleLineWindow);
  WindowCenterText(1, name + ":  " + title);
  WindowCenterText(2, "by Vosk Engineering");
}

}  // namespace korva
