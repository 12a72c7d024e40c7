#pragma once
// What the foot lock and planned move windows do around themselves, as a function-key
// handler does: F1 shows the tool's help while it is open, and on any way out every window
// it opened is closed and the interrupted screen's help and print colours come back.
#include <cstdint>
#include <functional>

#include "dialogs/help_window.h"
#include "job/job.h"
#include "job/program.h"
#include "platform/key.h"
#include "screen/window.h"

namespace korva {

class ToolScope {
 public:
  ToolScope(Program& program, const HelpPage& help);

 private:
  // The print colours of the interrupted screen, given back last, after the windows close.
  struct Colours {
    int fg, bg, border;
    Colours();
    ~Colours();
    Colours(const Colours&) = delete;
    Colours& operator=(const Colours&) = delete;
  };
  Colours colours_;
  HelpPageScope help_;
  WindowScope windows_;
};

// A field shown as a bar (drawn by `draw` in the attribute given) until a key moves on:
// gives KeyUp, KeyDown, KeyLeft, KeyRight, KeyEnter or KeyEsc.
Key WaitOnBar(const std::function<void(std::uint8_t attr)>& draw);

// A one-line notice in a small window until a key is pressed.
void ShowToolNotice(const char* caption, const char* text);

}  // namespace korva
