#include <array>
#include <utility>

#include "dialogs/about_window.h"
#include "input/key_wait.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

// The maker information, by window row; rows 4, 8 and 13 stay empty. The address and
// telephone are those of the title banner.
constexpr std::array<std::pair<int, const char*>, 12> kAboutLines = {{
    {1, "KORVA Shaft Alignment Program"},
    {2, "is a product of Vosk Engineering,"},
    {3, "written by Ander P. Quillfeather."},
    {5, "We welcome your comments and suggestions."},
    {6, "Please send them, and any other"},
    {7, "correspondence, to:"},
    {9, "Vosk Engineering"},
    {10, "88 Tannery Row"},
    {11, "Ferrow Point, 41708"},
    {12, "Telephone (555) 014-7720"},
    {14, "Between 6 PM and 8 AM that number answers"},
    {15, "as an electronic bulletin board."},
}};

}  // namespace

Changed AboutHandler(Program&) {
  WindowScope scope;
  OpenWindow(5, 15, 17, 50, kAlertWindow.Growing());
  WindowCaption(2, MakeAttr(kBlack, kCyan), " VOSK ENGINEERING ");
  for (const auto& [row, text] : kAboutLines) WindowCenterText(row, text);
  WindowCaption(5, MakeAttr(kBlink + kWhite, kRed), " Press Any Key to Continue ");
  WaitKey();
  return Changed::nothing;
}

}  // namespace korva
