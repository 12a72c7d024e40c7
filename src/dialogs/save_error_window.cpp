#include "dialogs/save_error_window.h"

#include "input/key_wait.h"
#include "job/cp437.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "screen/window_style.h"

namespace korva {

namespace {

constexpr int kTextWidth = 54;

// A text for one line of the window, in code page 437; a long one keeps its end, which
// names the file or says the reason.
std::string Fitted(const std::string& utf8) {
  std::string text = Cp437Text(utf8);
  if (static_cast<int>(text.size()) > kTextWidth) text = "..." + text.substr(text.size() - (kTextWidth - 3));
  return text;
}

}  // namespace

void ShowSaveErrorWindow(const std::string& file, const std::string& why) {
  if (WindowLevel() >= kMaxWindows) return;
  const WindowScope scope;
  OpenWindow(7, 10, 10, 60, kAlertWindow);
  WindowCaption(2, MakeAttr(kWhite, kRed), " Job Not Saved ");
  WindowText(2, 3, "The job could not be saved in");
  WindowText(3, 3, Fitted(file));
  WindowText(4, 3, Fitted(why));
  WindowText(6, 3, "Everything typed is kept in memory. KORVA tries");
  WindowText(7, 3, "again when you next leave a field.");
  WindowCaption(5, MakeAttr(kBlink + kWhite, kRed), " Press Any Key to Continue ");
  // As in the error window, a function key pressed here runs after the window is gone.
  (void)NextKey(WaitKind::NoBoundary);
  CloseWindow();
}

void ShowUnsavedQuitWindow(const std::string& file, const std::string& since, const std::string& why) {
  if (WindowLevel() >= kMaxWindows) return;
  const WindowScope scope;
  OpenWindow(7, 10, 10, 60, kAlertWindow);
  WindowCaption(2, MakeAttr(kWhite, kRed), " Job Not Saved ");
  WindowText(1, 3, Fitted("The job could not be saved since " + since + " in"));
  WindowText(2, 3, Fitted(file));
  WindowText(3, 3, Fitted(why));
  WindowText(5, 3, "What was typed since then is only in memory: it is");
  WindowText(6, 3, "lost if you quit now. Free the disk and leave a");
  WindowText(7, 3, "field to save it, or quit anyway.");
  WindowCaption(5, MakeAttr(kBlink + kWhite, kRed), " Press Any Key to Continue ");
  (void)NextKey(WaitKind::NoBoundary);
  CloseWindow();
}

}  // namespace korva
