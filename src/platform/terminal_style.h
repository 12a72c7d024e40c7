#pragma once
// How a cell looks on a terminal: the PC attribute byte in the terminal's colours (or in
// monochrome, the way a monochrome adapter shows the same bytes) and the code page 437
// character where the terminal cannot show Unicode. Pure, so that it is tested without one.
#include <cstdint>

namespace korva {

enum class ColourDepth {
  Mono,     // no colours, or NO_COLOR set
  Eight,    // bright foregrounds shown as bold
  Sixteen,  // bright foregrounds as the bright colours
};

struct TerminalStyle {
  int fg = -1;  // terminal colour number; -1 in monochrome
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool invisible = false;  // monochrome: foreground and background alike, nothing to show
  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// The colours the terminal is left in between updates (in colour): those of the field being
// edited, blue on light grey, so that a character typed into a field costs only itself and
// no change of colours before it or reset after it.
constexpr std::uint8_t kRestingAttr = 0x71;

// The terminal (ANSI) colour of a PC colour 0-15: PC 1 blue is ANSI 4, PC 4 red ANSI 1 ...
int AnsiColour(int pcColour);

TerminalStyle StyleForAttr(std::uint8_t attr, ColourDepth depth);

// A character for a terminal that cannot show Unicode: the VT100 alternate-character-set
// letter of a line-drawing, block or symbol glyph (0 when there is none), and a plain
// ASCII stand-in for the rest.
struct NarrowGlyph {
  char acs = 0;
  char ascii = '?';
};
NarrowGlyph NarrowGlyphFor(std::uint8_t ch);

// The Unicode glyph of a cell's character (0 shows as a blank).
char32_t WideGlyphFor(std::uint8_t ch);

}  // namespace korva
