#pragma once
// Which key an escape sequence names, and what a key pressed with Shift, Ctrl or Alt
// becomes: the tables behind the key decoder.
#include <cstdint>
#include <optional>

#include "platform/console.h"

namespace korva {

// A typed character (a Unicode code point) as a key; nullopt when code page 437 lacks it.
std::optional<TerminalInput> DecodeCharacter(char32_t cp);

// ESC [ n ~ as xterm, VT220, rxvt and the linux console send it.
std::optional<TerminalInput> TildeKey(long n);
// The final byte of ESC [ x or ESC O x: cursor and function keys in either keypad mode.
std::optional<TerminalInput> LetterKey(std::uint8_t final);
// ESC O x only: the numeric keypad in application mode types its digits, operators,
// point and Enter.
std::optional<TerminalInput> KeypadKey(std::uint8_t final);
// ESC [ code u: a key by its Unicode code point, or by the number the disambiguating
// keyboard mode gives Esc, Enter and the keys of the keypad.
std::optional<TerminalInput> CodeKey(long code);

// The key pressed with the modifiers a terminal reports (its number less one: bit 0
// Shift, 1 Alt, 2 Ctrl, 3 and up Super, Hyper, Meta; the lock bits are ignored). A key
// with a modifier is an extended key that no field takes: the PC scan code where a PC
// keyboard has one (Shift+F1 84, Ctrl+Up 141, Alt+A 30), else kScanOtherKey. Ctrl with a
// letter is its control code and Alt with a digit F1 .. F10, as a PC types them.
TerminalInput WithModifiers(const TerminalInput& key, int modifiers);

// Esc and a character sent in one write of the terminal: Alt with that character.
TerminalInput AltWith(std::uint8_t ch);

}  // namespace korva
