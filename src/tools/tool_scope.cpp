#include "tools/tool_scope.h"

#include <string>

#include "input/function_keys.h"
#include "input/key_wait.h"
#include "screen/screen.h"
#include "screen/window_style.h"

namespace korva {

ToolScope::Colours::Colours() : fg(PrintForeground()), bg(PrintBackground()), border(BorderColour()) {}

ToolScope::Colours::~Colours() { SetPrintColours(fg, bg, border); }

ToolScope::ToolScope(Program& program, const HelpPage& help) : help_(program, help) {
  SetPrintColours(kLightGrey, kBlue, kBlue);
}

Key WaitOnBar(const std::function<void(std::uint8_t attr)>& draw) {
  for (;;) {
    draw(MakeAttr(kBlue, kLightGrey));
    ShowCursor(false);
    const Key key = ReadKeyOrMouse();
    draw(PrintAttr());
    ShowCursor(true);
    if ((KeyEsc | KeyEnter | KeyUp | KeyDown | KeyLeft | KeyRight).Has(key)) return key;
  }
}

void ShowToolNotice(const char* caption, const char* text) {
  const int width = static_cast<int>(std::string(text).size()) + 6;
  OpenWindow(10, (80 - width) / 2 + 1, 5, width, kFormWindow);
  WindowCaption(2, kFormCaption, caption);
  WindowCaption(5, kFormPrompt, " Press Any Key to Continue ");
  WindowCenterText(2, text);
  WaitKey();
  CloseWindow();
}

}  // namespace korva
