#include "dialogs/banner.h"

#include <array>
#include <string>

#include "input/key_wait.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

// KORVA in seven rows: K, R, V and A ten columns wide, O eleven, three blank columns
// between letters, 63 columns in all. '#' stands for a full block.
constexpr std::array<const char*, 7> kName = {
    "#       ##    #########    #########    #        #       ##    ",
    "#     ##     #         #   #        #   #        #      #  #   ",
    "#   ##       #         #   #        #    #      #      #    #  ",
    "####         #         #   #########     #      #     #      # ",
    "#   ##       #         #   #    ##        #    #      ######## ",
    "#     ##     #         #   #      ##       #  #      #        #",
    "#       ##    #########    #        #       ##       #        #",
};

struct BannerLine {
  int rowOffset;
  const char* text;
};

constexpr std::array<BannerLine, 6> kLines = {{
    {10, "Reverse Indicator Shaft Alignment"},
    {11, "by"},
    {12, "Vosk Engineering"},
    {13, "88 Tannery Row"},
    {14, "Ferrow Point, 41708"},
    {15, "Telephone (555) 014-7720"},
}};

std::string BlockRow(const char* pattern) {
  std::string row(pattern);
  for (char& c : row) c = c == '#' ? '\xDB' : ' ';
  return row;
}

// The whole screen, light grey on blue in a red frame.
constexpr WindowStyle kBannerWindow{MakeAttr(kLightGrey, kBlue), MakeAttr(kLightGrey, kRed), kDoubleFrame};

}  // namespace

void ShowTitleBanner(const std::function<void()>& whileShown, const std::function<void()>& afterKey) {
  const WindowScope scope;
  OpenWindow(1, 1, 25, 80, kBannerWindow);
  WindowCaption(5, MakeAttr(kBlink + kLightGrey, kBlue), " Press Any Key to Continue ");
  for (std::size_t i = 0; i < kName.size(); ++i) WindowCenterText(static_cast<int>(i) + 2, BlockRow(kName[i]));
  for (const BannerLine& line : kLines) WindowCenterText(line.rowOffset, line.text);
  if (whileShown) {
    FlushScreen();
    whileShown();
  }
  WaitKey();
  if (afterKey) afterKey();
  CloseWindow();
}

}  // namespace korva
