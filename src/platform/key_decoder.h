#pragma once
// Keys as the terminal reports them, turned into the PC form the program reads: an
// ordinary key is one code page 437 character, an extended key a PC scan code. Pure
// tables, so that they are tested without a terminal.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/console.h"

namespace korva {

struct PcKey {
  bool extended = false;
  std::uint8_t code = 0;  // the character, or the scan code of an extended key

  InputEvent ToEvent() const { return extended ? InputEvent::Extended(code) : InputEvent::Key(code); }
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

// A function, cursor or editing key by the name the terminal library gives its key code
// ("KEY_F(1)", "KEY_HOME", "KEY_BACKSPACE"); nullopt for keys the program has no use for.
std::optional<PcKey> DecodeNamedKey(std::string_view name);

// A typed character (a Unicode code point); nullopt when code page 437 lacks it.
std::optional<PcKey> DecodeCharacter(char32_t cp);

// Byte sequences the console binds itself, because terminfo entries often lack them:
// the numeric keypad in application mode (it types its digits, operators, point and
// Enter) and Alt+1 .. Alt+0 (Esc and the digit together) as F1 .. F10, for terminals
// that keep the function keys for themselves.
struct BoundSequence {
  std::string_view bytes;
  PcKey key;
};
std::span<const BoundSequence> BoundSequences();
std::optional<PcKey> DecodeSequence(std::string_view bytes);

}  // namespace korva
