#include "store/message_text.h"

#include <cstddef>

namespace korva {

namespace {

// The length of the UTF-8 sequence at text[i] and its code point, or 0 when none starts
// there (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t Sequence(std::string_view text, std::size_t i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xe0) == 0xc0) {
    length = 2, cp = lead & 0x1f, least = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3, cp = lead & 0x0f, least = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3f);
  }
  if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
  return length;
}

}  // namespace

std::string MessageText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t length = Sequence(text, i, cp);
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    if (cp >= 0x20 && cp != 0x7f && !(cp >= 0x80 && cp <= 0x9f)) out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace korva
