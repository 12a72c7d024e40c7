#include "platform/terminal_style.h"

#include <gtest/gtest.h>

#include "job/cp437.h"

namespace korva {
namespace {

TEST(TerminalStyle, PcColoursMapToAnsiColours) {
  // PC order is blue-green-red, ANSI red-green-blue; 8-15 are the bright forms.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // The mapping swaps bits 0 and 2 and keeps the others: 3 (011) becomes 6 (110), and 9 (1001)
  // becomes 12 (1100).
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), expected[pc]) << "PC colour " << pc;
}

TerminalStyle Style(int fg, int bg, bool bold = false, bool blink = false) {
  TerminalStyle s;
  s.fg = fg;
  s.bg = bg;
  s.bold = bold;
  s.blink = blink;
  return s;
}

// fg and bg keep their defaults, so comparing with this also demands that a monochrome style sets
// no colours of its own.
TerminalStyle Mono(bool bold, bool reverse, bool blink = false, bool invisible = false) {
  TerminalStyle s;
  s.bold = bold;
  s.reverse = reverse;
  s.blink = blink;
  s.invisible = invisible;
  return s;
}

TEST(TerminalStyle, AttributesInSixteenAndEightColours) {
  struct Case {
    std::uint8_t attr;
    TerminalStyle sixteen;
    TerminalStyle eight;
  };
  // The low four bits are the foreground, bits 4 to 6 the background and bit 7 blinking. 0x9F is
  // thus foreground 15 on PC blue 1, which is ANSI 4, blinking; with eight colours 15 falls to 7
  // and bold carries the brightness.
  const Case cases[] = {
      {0x17, Style(7, 4), Style(7, 4)},                  // light grey on blue
      {0x1F, Style(15, 4), Style(7, 4, true)},           // bright white on blue: bold on 8
      {0x4E, Style(11, 1), Style(3, 1, true)},           // yellow on red
      {0x30, Style(0, 6), Style(0, 6)},                  // black on cyan
      {0x71, Style(4, 7), Style(4, 7)},                  // blue on light grey
      {0x62, Style(2, 3), Style(2, 3)},                  // green on brown
      {0x08, Style(8, 0), Style(0, 0, true)},            // dark grey on black
      {0x97, Style(7, 4, false, true), Style(7, 4, false, true)},  // blinking
      {0x9F, Style(15, 4, false, true), Style(7, 4, true, true)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleForAttr(c.attr, ColourDepth::Sixteen), c.sixteen) << std::hex << int{c.attr};
    EXPECT_EQ(StyleForAttr(c.attr, ColourDepth::Eight), c.eight) << std::hex << int{c.attr};
  }
}

TEST(TerminalStyle, MonochromeKeepsWhatStoodOutInColour) {
  struct Case {
    std::uint8_t attr;
    TerminalStyle mono;
    const char* what;
  };
  // Backgrounds 0, 1 and 4 stay plain, while 2, 3 and 7 turn to reverse. A bright foreground
  // becomes bold, except dark grey on black, and a foreground equal to its background becomes
  // invisible. 0x2E, foreground 14 on 2, is therefore bold and reverse.
  const Case cases[] = {
      {0x17, Mono(false, false), "data entry screen"},
      {0x1F, Mono(true, false), "bright white on blue"},
      {0x71, Mono(false, true), "field being edited, menu bar"},
      {0x30, Mono(false, true), "help window, black on cyan"},
      {0x47, Mono(false, false), "light grey on red window"},
      {0x4F, Mono(true, false), "bright frame on red"},
      {0x2E, Mono(true, true), "yellow on green frame"},
      {0xB0, Mono(false, true, true), "blinking caption on cyan"},
      {0x97, Mono(false, false, true), "blinking way out"},
      {0x08, Mono(false, false), "shadow stays plain"},
      {0x00, Mono(false, false, false, true), "black on black"},
      {0x77, Mono(false, true, false, true), "grey on grey"},
  };
  for (const Case& c : cases) EXPECT_EQ(StyleForAttr(c.attr, ColourDepth::Mono), c.mono) << c.what;
}

TEST(TerminalStyle, FramesAndBlocksUseTheLineDrawingSet) {
  struct Case {
    std::uint8_t ch;
    char acs;
    char ascii;
  };
  // acs is the letter that selects the glyph in the terminal's alternate character set, where
  // single, double and mixed frames share one shape. 0 means that there is none and ascii is what
  // is left.
  const Case cases[] = {
      {218, 'l', '+'}, {191, 'k', '+'}, {192, 'm', '+'}, {217, 'j', '+'},  // single corners
      {201, 'l', '+'}, {187, 'k', '+'}, {200, 'm', '+'}, {188, 'j', '+'},  // double corners
      {196, 'q', '-'}, {205, 'q', '-'}, {179, 'x', '|'}, {186, 'x', '|'},
      {213, 'l', '+'}, {184, 'k', '+'}, {212, 'm', '+'}, {190, 'j', '+'},  // mixed (style 4)
      {214, 'l', '+'}, {183, 'k', '+'}, {211, 'm', '+'}, {189, 'j', '+'},
      {195, 't', '+'}, {180, 'u', '+'}, {194, 'w', '+'}, {193, 'v', '+'}, {197, 'n', '+'},
      {204, 't', '+'}, {185, 'u', '+'}, {203, 'w', '+'}, {202, 'v', '+'}, {206, 'n', '+'},
      {176, 'a', '#'}, {178, 'a', '#'}, {219, '0', '#'}, {223, '0', '#'},
      {24, '-', '^'}, {25, '.', 'v'}, {26, '+', '>'}, {27, ',', '<'}, {248, 'f', 'o'},
      {'A', 0, 'A'}, {' ', 0, ' '}, {0, 0, ' '}, {130, 0, 'e'}, {171, 0, '%'}, {255, 0, ' '},
  };
  for (const Case& c : cases) {
    const NarrowGlyph g = NarrowGlyphFor(c.ch);
    EXPECT_EQ(g.acs, c.acs) << int{c.ch};
    EXPECT_EQ(g.ascii, c.ascii) << int{c.ch};
  }
}

TEST(TerminalStyle, EveryCharacterHasAPrintableStandIn) {
  for (int ch = 0; ch < 256; ++ch) {
    const NarrowGlyph g = NarrowGlyphFor(static_cast<std::uint8_t>(ch));
    // Where char is signed, a code above 127 is negative, so the lower bound catches it.
    EXPECT_GE(g.ascii, ' ') << ch;
    EXPECT_LE(g.ascii, '~') << ch;
  }
}

TEST(TerminalStyle, WideGlyphsShowCodeZeroBlankAndTheControlGlyphs) {
  EXPECT_EQ(WideGlyphFor(0), U' ');
  EXPECT_EQ(WideGlyphFor(1), U'☺');
  EXPECT_EQ(WideGlyphFor(13), U'♪');
  EXPECT_EQ(WideGlyphFor(27), U'←');
  EXPECT_EQ(WideGlyphFor(127), U'⌂');
  EXPECT_EQ(WideGlyphFor(201), U'╔');
  EXPECT_EQ(WideGlyphFor(255), U'\u00A0');
  // Every glyph above the control codes reads back as the same code page 437 character.
  for (int ch = 32; ch < 256; ++ch) {
    if (ch == 127) continue;
    // This also fails if two codes share one glyph, since the way back can give just one of them.
    EXPECT_EQ(UnicodeToCp437(WideGlyphFor(static_cast<std::uint8_t>(ch))), ch) << ch;
  }
}

}  // namespace
}  // namespace korva
