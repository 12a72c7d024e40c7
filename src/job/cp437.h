#pragma once
// Code page 437 <-> Unicode, the 32 control-code glyphs included (1 is ☺, 13 is ♪ ...).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korva {

char32_t Cp437ToUnicode(std::uint8_t ch);
// The CP437 byte for a code point, or nullopt when code page 437 has no such character.
// Control code points (below 32 and 127) map to themselves, as a keyboard types them.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);
std::string Utf8Encode(char32_t cp);
// A typed text as UTF-8 for the world outside the screen (the job file, the history):
// every byte below 128 as itself, so that Cp437Text gives back the same bytes (the
// screen's glyphs for the control codes would not).
std::string Cp437TextToUtf8(std::string_view cp437);
// The code page 437 bytes of a UTF-8 text (the drawings are written in the source as
// UTF-8); a character code page 437 lacks becomes "?".
std::string Cp437Text(std::string_view utf8);
// A text the program wrote to a file and now reads back (a time, a print's destination),
// made safe for the world outside: valid UTF-8 taken as it is, any other byte as its code
// page 437 character, control characters (C0, DEL, C1) dropped, and cut to maxChars
// characters.
std::string StoredTextToUtf8(std::string_view stored, std::size_t maxChars);
// The code points of a text read from outside: UTF-8 where it is valid, each other byte
// as its code page 437 character (so the result always encodes as valid UTF-8).
std::u32string StoredCodePoints(std::string_view stored);

}  // namespace korva
