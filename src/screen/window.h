#pragma once
// The pop-up window stack: at most 30 framed windows, each saving what it covers.
#include <cstdint>
#include <string>

#include "screen/primitives.h"
#include "screen/window_style.h"

namespace korva {

constexpr int kMaxWindows = 30;

struct WindowEntry {
  int topRow = 0;
  int leftCol = 0;
  int height = 0;
  int width = 0;
  std::uint8_t fillAttr = 0;
  int shadowStyle = 0;
  int savedCursorRow = 0;
  int savedCursorCol = 0;
  SavedCells saved;
};

void InitScreenLibrary();

// A 31st window, or a frame style outside 0-16, raises ProgramFault (illegal function
// call) before anything changes. Parts of a window or shadow off the screen are cut.
void OpenWindow(int row, int col, int height, int width, std::uint8_t fillAttr, std::uint8_t frameAttr,
                int frameStyle, std::uint8_t shadowAttr, int shadowStyle, int explode);
void DrawBox(int row, int col, int height, int width, std::uint8_t fillAttr, std::uint8_t frameAttr,
             int frameStyle, std::uint8_t shadowAttr, int shadowStyle, int explode);
// The same with the look named.
void OpenWindow(int row, int col, int height, int width, const WindowStyle& style);
void DrawBox(int row, int col, int height, int width, const WindowStyle& style);
void CloseWindow();
void CloseAllWindows();
void WindowCaption(int place, std::uint8_t attr, const std::string& text);
void WindowCenterText(int rowOffset, const std::string& text);
void WindowText(int rowOffset, int colOffset, const std::string& text);
void ClearWindow();
void WindowLocate(int rowOffset, int colOffset);

int WindowLevel();                  // number of open windows
const WindowEntry& CurrentWindow();  // entry 0 (the bare screen) when none is open

// Closes, when it goes out of scope, every window opened after it was made, so that a
// screen whose wait is left by a fault or a transfer leaves the stack as it found it.
class WindowScope {
 public:
  WindowScope() : level_(WindowLevel()) {}
  ~WindowScope() {
    while (WindowLevel() > level_) CloseWindow();
  }
  WindowScope(const WindowScope&) = delete;
  WindowScope& operator=(const WindowScope&) = delete;

 private:
  int level_;
};

}  // namespace korva
