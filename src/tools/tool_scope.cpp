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

// F7 prints from the start of the vertical results to the end of the horizontal ones; the
// help context cannot tell, as the tolerance window leaves its own behind.
bool OnResultScreen() { return FunctionKeyTrapped(7); }

KeyCode WaitOnBar(const std::function<void(std::uint8_t attr)>& draw) {
  for (;;) {
    draw(MakeAttr(kBlue, kLightGrey));
    ShowCursor(false);
    const KeyResult key = ReadKeyOrMouse();
    draw(PrintAttr());
    ShowCursor(true);
    if (key.key == 27) return KeyEsc;
    if (key.key == 13) return KeyEnter;
    if (key.scan == 72) return KeyUp;
    if (key.scan == 80) return KeyDown;
    if (key.scan == 75) return KeyLeft;
    if (key.scan == 77) return KeyRight;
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
