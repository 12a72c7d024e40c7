#pragma once
// How a window looks, by name: its frame, its shadow, its colours, and the looks that
// several screens share, so that a screen reads as what it opens.
#include <cstdint>

#include "screen/screen.h"

namespace korva {

// Frame styles 0-4 (5-16 are block and joining variants, see window_frame.cpp).
constexpr int kNoFrame = 0;
constexpr int kSingleFrame = 1;
constexpr int kDoubleFrame = 2;
constexpr int kDoubleTopFrame = 3;   // double top and bottom, single sides
constexpr int kDoubleSideFrame = 4;  // single top and bottom, double sides

// Shadow styles 0-10: 0 none; odd on the left, even on the right; 1 and 2 recolour the
// cells under the shadow, 3-10 fill them with a block character.
constexpr int kNoShadow = 0;
constexpr int kShadowLeft = 1;

struct WindowStyle {
  std::uint8_t fillAttr = 0;
  std::uint8_t frameAttr = 0;
  int frameStyle = kNoFrame;
  std::uint8_t shadowAttr = 0;
  int shadowStyle = kNoShadow;
  bool grows = false;  // drawn growing out of its centre, each step shown

  constexpr WindowStyle Growing() const {
    WindowStyle style = *this;
    style.grows = true;
    return style;
  }
};

// The windows of the data entry and result screens: light grey on blue, double frame.
constexpr WindowStyle kFormWindow{MakeAttr(kLightGrey, kBlue), MakeAttr(kLightGrey, kBlue), kDoubleFrame};
// A form screen's lower panel: the same with a single frame.
constexpr WindowStyle kFormPanel{MakeAttr(kLightGrey, kBlue), MakeAttr(kLightGrey, kBlue), kSingleFrame};
// A caption on a form window's frame, and the blinking prompt on its bottom edge.
constexpr std::uint8_t kFormCaption = MakeAttr(kWhite, kBlue);
constexpr std::uint8_t kFormPrompt = MakeAttr(kBlink + kWhite, kBlue);
// The choice menu's window (light grey on blue in a red frame, shadow on the left), the
// caption on its frame and its selection bar.
constexpr WindowStyle kChoiceMenuWindow{MakeAttr(kLightGrey, kBlue), MakeAttr(kLightGrey, kRed), kDoubleFrame,
                                        MakeAttr(kBlack, kBlack), kShadowLeft};
constexpr std::uint8_t kChoiceMenuCaption = MakeAttr(kLightGrey, kBlue);
constexpr std::uint8_t kChoiceMenuBar = MakeAttr(kBlue, kLightGrey);
// A message that stops the user: light grey on red in a white frame, shadow on the left.
constexpr WindowStyle kAlertWindow{MakeAttr(kLightGrey, kRed), MakeAttr(kWhite, kRed), kDoubleFrame,
                                   MakeAttr(kBlack, kBlack), kShadowLeft};

}  // namespace korva
