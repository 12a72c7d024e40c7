/*
 * Decodes UTF-8 one character at a time and emits a single byte for each, so a drawing line has as
 * many bytes as screen columns.
 */
#include "forms/drawing_text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace korva {

std::string Cp437Text(std::string_view utf8) {
  std::string bytes;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    int extra = 0;
    char32_t cp = lead;
    if (lead >= 0xF0) {
      extra = 3;
      cp = lead & 0x07u;
    } else if (lead >= 0xE0) {
      extra = 2;
      cp = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
      extra = 1;
      cp = lead & 0x1Fu;
    }
    ++i;
    // For the bytes E2 94 8C, cp goes 0x2, 0x94, 0x250C; a sequence cut off by the end of the text
    // just stops early.
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) {
      cp = (cp << 6) | (static_cast<std::uint8_t>(utf8[i]) & 0x3Fu);
    }
    const std::optional<std::uint8_t> ch = UnicodeToCp437(cp);
    bytes += static_cast<char>(ch ? *ch : '?');
  }
  return bytes;
}

}  // namespace korva
