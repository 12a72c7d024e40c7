/*
 * Plays queued events back in order and keeps the last image shown, without a terminal.
 */
#include "platform/scripted_console.h"

namespace korva {

void ScriptedConsole::Type(const std::string& text) {
  for (char c : text) events_.push_back(InputEvent::Key(static_cast<std::uint8_t>(c)));
}

void ScriptedConsole::Show(const ScreenImage& image) {
  lastShown = image;
  ++shows;
}

std::optional<InputEvent> ScriptedConsole::WaitEvent(int timeoutMs) {
  if (events_.empty()) {
    if (timeoutMs >= 0) return std::nullopt;
    // Only an endless wait gets here; the callback may queue more events to avoid the throw.
    if (onExhausted) onExhausted();
    if (events_.empty()) throw ScriptExhausted{};
  }
  InputEvent e = events_.front();
  events_.pop_front();
  if (e.kind == InputEvent::Kind::Mouse) pointer = {e.row, e.col};
  return e;
}

}  // namespace korva
