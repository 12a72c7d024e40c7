#include "support/scripted_console.h"

namespace korva {

void ScriptedConsole::Type(const std::string& text) {
  for (char c : text) events_.push_back({TerminalInput::Char(static_cast<std::uint8_t>(c))});
}

void ScriptedConsole::DiscardInput() {
  discarded += static_cast<int>(std::erase_if(events_, [](const Scripted& s) { return s.typedAhead; }));
}

void ScriptedConsole::Show(const ScreenImage& image) {
  lastShown = image;
  ++shows;
}

void ScriptedConsole::Resize(int newRows, int newCols) {
  const bool wasSmall = TooSmall();
  rows = newRows;
  cols = newCols;
  ++resizes;
  // Only the step from too small to large enough redraws, and that redraw counts in shows.
  if (wasSmall && !TooSmall() && shows > 0) Show(lastShown);  // the full redraw
}

std::optional<TerminalInput> ScriptedConsole::WaitEvent(int timeoutMs) {
  for (;;) {
    if (events_.empty()) {
      if (timeoutMs >= 0) return std::nullopt;
      if (onExhausted) onExhausted();
      if (events_.empty()) throw ScriptExhausted{};
    }
    const Scripted next = events_.front();
    events_.pop_front();
    if (next.resizeRows > 0) {
      Resize(next.resizeRows, next.resizeCols);
      continue;
    }
    if (TooSmall()) {
      ++droppedWhileSmall;
      continue;
    }
    const TerminalInput& e = next.event;
    if (e.mouse) pointer = {e.row, e.col};
    return e;
  }
}

}  // namespace korva
