#include "dialogs/error_window.h"

#include <string>

#include "input/key_wait.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr WindowStyle kErrorWindow{MakeAttr(kLightGrey, kRed), MakeAttr(kBlack, kCyan), kDoubleFrame};

// The usual number-to-text conversion: one blank where the sign of a negative number goes.
std::string NumberText(int number) { return (number >= 0 ? " " : "") + std::to_string(number); }

}  // namespace

void ShowErrorWindow(int number, int place) {
  const std::string errorNumberText = NumberText(number);
  const std::string errorAddressText = NumberText(place);

  // This window must not fault in turn: on a full stack the top window gives way (the
  // caller closes everything afterwards anyway).
  if (WindowLevel() >= kMaxWindows) CloseWindow();
  OpenWindow(5, 10, 10, 60, kErrorWindow);
  WindowCaption(2, MakeAttr(kLightGrey, kRed), " Program Error Window ");
  WindowText(1, 2, "An Error of Type " + errorNumberText);
  WindowText(2, 2, "has occurred at address " + errorAddressText);
  WindowCenterText(4, "Please report this error to Vosk Engineering");
  WindowCenterText(5, "by telephone at (555) 014-7720.");
  WindowCaption(5, MakeAttr(kBlack, kCyan), " Press Any Key to Continue ");
  // No function key runs its handler here (it could open windows over a full stack or
  // fault again); one pressed now runs at the next boundary after this window, unless a
  // restart follows, which forgets it.
  (void)NextKey(WaitKind::NoBoundary);
  CloseWindow();
}

}  // namespace korva
