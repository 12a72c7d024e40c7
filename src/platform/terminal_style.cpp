#include "platform/terminal_style.h"

#include <array>
#include <string_view>

#include "job/cp437.h"

namespace korva {

namespace {

// PC order is blue-green-red in bits 0-2, ANSI order red-green-blue.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Backgrounds a monochrome adapter's users saw as "light" bars and windows: green, cyan,
// brown and light grey. They become reverse video, so that fields being edited, the menu
// bar and the light windows still stand out.
constexpr bool IsLightBackground(int bg) { return bg == 2 || bg == 3 || bg == 6 || bg == 7; }

// Stand-ins where neither Unicode nor the alternate character set is at hand.
constexpr std::string_view kAsciiLow = " oo*****#o#mfdd*><|!PS_|^v><L-^v";  // 0-31
constexpr std::string_view kAsciiAccented = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>";  // 128-175
constexpr std::string_view kAsciiGreek = "aBGpSsutFOOd8fen=+><()/~o..vn2# ";  // 224-255
static_assert(kAsciiLow.size() == 32);
static_assert(kAsciiAccented.size() == 48);
static_assert(kAsciiGreek.size() == 32);

// The VT100 alternate-character-set letters of 176-223, the lines and blocks.
// Double and mixed lines fall back to the single-line set.
constexpr std::string_view kAcsBoxes =
    "aaaxuuukkuxkjjjkmvwtqntt"   // 176-199
    "mlvwtqnvvwwmmllnnjl00000";  // 200-223
static_assert(kAcsBoxes.size() == 48);

constexpr char AsciiOfAcs(char acs) {
  switch (acs) {
    case 'q': return '-';
    case 'x': return '|';
    case 'a':
    case '0': return '#';
    default: return '+';
  }
}

}  // namespace

int AnsiColour(int pcColour) {
  const int base = kAnsiOfPc[static_cast<std::size_t>(pcColour & 7)];
  return (pcColour & 8) ? base + 8 : base;
}

TerminalStyle StyleForAttr(std::uint8_t attr, ColourDepth depth) {
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  TerminalStyle s;
  s.blink = (attr & 0x80) != 0;
  switch (depth) {
    case ColourDepth::Sixteen:
      s.fg = AnsiColour(fg);
      s.bg = AnsiColour(bg);
      break;
    case ColourDepth::Eight:
      s.fg = AnsiColour(fg & 7);
      s.bg = AnsiColour(bg);
      s.bold = fg >= 8;
      break;
    case ColourDepth::Mono:
      s.bold = fg > 8;  // dark grey is the dim one in colour: shadows stay plain
      s.reverse = IsLightBackground(bg);
      s.invisible = fg == bg;
      break;
  }
  return s;
}

NarrowGlyph NarrowGlyphFor(std::uint8_t ch) {
  NarrowGlyph g;
  if (ch >= 32 && ch < 127) {
    g.ascii = static_cast<char>(ch);
    return g;
  }
  if (ch >= 176 && ch <= 223) {
    g.acs = kAcsBoxes[ch - 176u];
    g.ascii = AsciiOfAcs(g.acs);
    return g;
  }
  if (ch < 32) g.ascii = kAsciiLow[ch];
  else if (ch == 127) g.ascii = '^';
  else if (ch < 176) g.ascii = kAsciiAccented[ch - 128u];
  else g.ascii = kAsciiGreek[ch - 224u];
  switch (ch) {
    case 4: g.acs = '`'; break;             // diamond
    case 7: case 249: case 250: g.acs = '~'; break;  // bullet
    case 16: case 26: g.acs = '+'; break;   // right arrow
    case 17: case 27: g.acs = ','; break;   // left arrow
    case 24: case 30: g.acs = '-'; break;   // up arrow
    case 25: case 31: g.acs = '.'; break;   // down arrow
    case 156: g.acs = '}'; break;           // pound sign
    case 227: g.acs = '{'; break;           // pi
    case 241: g.acs = 'g'; break;           // plus-minus
    case 242: g.acs = 'z'; break;           // greater or equal
    case 243: g.acs = 'y'; break;           // less or equal
    case 248: g.acs = 'f'; break;           // degree
    default: break;
  }
  return g;
}

char32_t WideGlyphFor(std::uint8_t ch) { return ch == 0 ? U' ' : Cp437ToUnicode(ch); }

}  // namespace korva
