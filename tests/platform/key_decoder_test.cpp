#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace korva {
namespace {

using Clock = KeyDecoder::Clock;

std::string Name(const TerminalInput& e) {
  if (e.mouse) return "mouse" + std::to_string(e.buttons) + "@" + std::to_string(e.row) + "," + std::to_string(e.col);
  const std::uint8_t ch = e.key.Char();
  switch (e.key.IsChar() ? 0 : 1) {
    case 0:
      if (ch == kKeyEnter) return "Enter";
      if (ch == kKeyEsc) return "Esc";
      if (ch == kKeyBackspace) return "BS";
      if (ch == kKeyTab) return "Tab";
      if (ch < 32 || ch >= 127) return "#" + std::to_string(ch);
      return std::string(1, static_cast<char>(ch));
    default:
      switch (e.key.ScanCode()) {
        case kScanUp: return "Up";
        case kScanDown: return "Down";
        case kScanLeft: return "Left";
        case kScanRight: return "Right";
        case kScanHome: return "Home";
        case kScanEnd: return "End";
        case kScanPgUp: return "PgUp";
        case kScanPgDn: return "PgDn";
        case kScanIns: return "Ins";
        case kScanDel: return "Del";
        case kScanShiftTab: return "BackTab";
        case kScanF11: return "F11";
        case kScanF12: return "F12";
        case kScanOtherKey: return "Other";
        case 30: return "Alt+A";
        case 45: return "Alt+X";
        case 130: return "Alt+-";
        case 84: return "Shift+F1";
        case 104: return "Alt+F1";
        case 141: return "Ctrl+Up";
        case 147: return "Ctrl+Del";
        default:
          const int scan = e.key.ScanCode();
          if (scan >= kScanF1 && scan <= kScanF10) return "F" + std::to_string(scan - kScanF1 + 1);
          return "scan" + std::to_string(scan);
      }
  }
  return "?";
}

// One arrival of bytes, the given milliseconds after the one before.
struct Chunk {
  int afterMs;
  std::string bytes;
};

// What the chunks give, the decoder asked to expire before each arrival (as the console
// does when its wait for input ends empty) and once more long after the last.
std::string Decode(const std::vector<Chunk>& chunks) {
  KeyDecoder decoder;
  std::vector<TerminalInput> out;
  Clock::time_point now{};
  for (const Chunk& c : chunks) {
    now += std::chrono::milliseconds(c.afterMs);
    decoder.Expire(now, out);
    decoder.Feed(c.bytes, now, out);
  }
  decoder.Expire(now + std::chrono::seconds(10), out);
  std::string text;
  for (const TerminalInput& e : out) text += (text.empty() ? "" : " ") + Name(e);
  return text;
}

std::string Decode(const std::string& bytes) { return Decode({{0, bytes}}); }

class KeyDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_CTYPE, "C.UTF-8"); }
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

TEST_F(KeyDecoderTest, EverySequenceIsAKnownKeyOrDroppedWhole) {
  struct Case {
    const char* bytes;
    const char* keys;
  };
  const Case cases[] = {
      // Cursor keys in both keypad modes, and Home and End as each terminal sends them.
      {"\033[A\033[B\033[C\033[D", "Up Down Right Left"},
      {"\033OA\033OB\033OC\033OD", "Up Down Right Left"},
      {"\033[1~\033[4~", "Home End"},              // VT220, linux console
      {"\033[H\033[F\033OH\033OF", "Home End Home End"},  // xterm
      {"\033[7~\033[8~", "Home End"},              // rxvt
      {"\033[2~\033[3~\033[5~\033[6~", "Ins Del PgUp PgDn"},
      // Function keys: xterm, VT220 and rxvt, the linux console; Alt+digit is F1 .. F10.
      {"\033OP\033OQ\033OR\033OS", "F1 F2 F3 F4"},
      {"\033[11~\033[12~\033[13~\033[14~\033[15~", "F1 F2 F3 F4 F5"},
      {"\033[17~\033[18~\033[19~\033[20~\033[21~\033[23~\033[24~", "F6 F7 F8 F9 F10 F11 F12"},
      {"\033[[A\033[[B\033[[E", "F1 F2 F5"},
      {"\0331\0339\0330", "F1 F9 F10"},
      {"\033[Z", "BackTab"},
      // The keypad in application mode types.
      {"\033Op\033Oy\033Ok\033Om\033Oj\033Oo\033On\033OX\033OM", "0 9 + - * / . = Enter"},
      // A key with a modifier is a key of its own, whole: the PC's scan code where it has
      // one; Alt+letter as Esc and the letter in one write.
      {"\033[1;5A\033[3;2~\033[1;2P\033O2P\033[3;5~\033[1;3P", "Ctrl+Up Other Shift+F1 Shift+F1 Ctrl+Del Alt+F1"},
      {"\033a\033x\033A\033-\033 ", "Alt+A Alt+X Alt+A Alt+- Other"},
      {"\033\t", "BackTab"},  // the linux console's Shift+Tab
      // Keys the program has no use for go whole: F13 and up, reports the terminal sends
      // of its own, sequences of no known kind.
      {"\033[25~\033[99~\033[~\033[", ""},
      {"\033[I\033[O\033[12;40R\033[?1;2c", ""},
      {"\033[123;456;789;1011;1213;1415;1617;1819;2021;2223;2425~", ""},
      {"a\033[21~y\033[4~b", "a F10 y End b"},
      // Esc on its own, twice, and before a control key.
      {"\033", "Esc"},
      {"\033\033", "Esc Esc"},
      {"\033\r", "Esc Enter"},
      // A sequence cut by a byte that cannot be part of it: the byte is read afresh.
      {"\033[1\r", "Enter"},
      // Typed characters, the fixed keys whatever the terminal sends for them.
      {"Az~", "A z ~"},
      {"\r\n\x7f\b\t", "Enter Enter BS BS Tab"},
      {"\xc3\xa9\xe2\x94\x82", "#130 #179"},  // é and │ in code page 437
      {"\xe2\x82\xac", ""},                   // € is not in it
      {"\xe2\x99\xaa\xe2\x86\x90", ""},       // ♪ and ← would be Enter and Esc
      {"\xc3x", "x"},                         // a character cut short
      {"\033\xc3\xa9z", "Other z"},           // Alt+é
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST_F(KeyDecoderTest, TheBytesOfASequenceThatComeWithinTheGapAreOneKey) {
  struct Case {
    std::vector<Chunk> chunks;
    const char* keys;
  };
  const int within = kSequenceGapMs - 20;
  const int after = kSequenceGapMs + 20;
  const Case cases[] = {
      // An arrow split by a slow link, at every place, moves; Home and F10 as well.
      {{{0, "\033"}, {within, "[B"}}, "Down"},
      {{{0, "\033["}, {within, "B"}}, "Down"},
      {{{0, "\033"}, {within, "["}, {within, "4"}, {within, "~"}}, "End"},
      {{{0, "\033[2"}, {within, "1~"}}, "F10"},
      // A lone Esc, then typing: Esc first, then the keys as typed.
      {{{0, "\033"}, {after, "[B"}}, "Esc [ B"},
      {{{0, "\033"}, {after, "x"}}, "Esc x"},
      // A key typed soon after Esc, but not sent with it, is Esc and that key: a digit is
      // no Alt+digit (a function key), a letter, a blank or a minus is typed.
      {{{0, "\033"}, {within, "2"}}, "Esc 2"},
      {{{0, "\033"}, {90, "0"}}, "Esc 0"},
      {{{0, "\033"}, {within, "a"}}, "Esc a"},
      {{{0, "\033"}, {within, " "}, {within, "-"}}, "Esc   -"},
      {{{0, "\033"}, {within, "\t"}}, "Esc Tab"},
      {{{0, "\033"}, {kTogetherMs + 5, "]0;x"}}, "Esc ] 0 ; x"},
      // Sent together (one read, or a few milliseconds apart), they are Alt with the key.
      {{{0, "\033"}, {kTogetherMs, "2"}}, "F2"},
      {{{0, "\033"}, {1, "\t"}}, "BackTab"},
      // Part of a sequence that never ends is dropped; what comes after is read.
      {{{0, "\033[1"}, {after, "x"}}, "x"},
      {{{0, "\033O"}, {after, "x"}}, "x"},
      {{{0, "\xe2\x94"}, {after, "x"}}, "x"},
      {{{0, "\xe2"}, {within, "\x94\x82"}}, "#179"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const Chunk& k : c.chunks) shown += "+" + std::to_string(k.afterMs) + "ms " + testing::PrintToString(k.bytes) + " ";
    EXPECT_EQ(Decode(c.chunks), c.keys) << shown;
  }
}

TEST_F(KeyDecoderTest, APasteIsOnlyEverTypedText) {
  struct Case {
    std::vector<Chunk> chunks;
    const char* keys;
  };
  const Case cases[] = {
      // Its escape sequences and control bytes go whole; a function key or Enter inside
      // does nothing.
      {{{0, "\033[200~\033[21~y\r\033[201~"}}, "y"},
      {{{0, "\033[200~ab\tc\033OP\x01\033[31m\033[1;5Ad\033[201~\r"}}, "a b c d Enter"},
      {{{0, "\033[200~\xe2\x99\xaa\xc3\xa9\033[201~"}}, "#130"},
      {{{0, "\033[200~a\033\033[201~\033"}}, "a Esc"},
      // The end marker split across arrivals still ends it; keys work again after it.
      {{{0, "\033[200~x\033[2"}, {kSequenceGapMs - 20, "01~"}, {10, "\033[21~"}}, "x F10"},
      // A paste whose end never comes ends when the terminal falls silent; a key pressed
      // before that, apart from the pasted bytes, ends it too.
      {{{0, "\033[200~ab"}, {kPasteGapMs + 50, "\033[21~"}}, "a b F10"},
      {{{0, "\033[200~ab"}, {kPasteGapMs - 50, "\033[21~"}, {1, "c"}}, "a b F10 c"},
      {{{0, "\033[200~ab"}, {1, "\033[21~c"}}, "a b c"},
      {{{0, "\033[200~a"}, {kPasteGapMs - 50, "b\033"}, {1, "[21~"}}, "a b"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.chunks), c.keys) << testing::PrintToString(c.chunks[0].bytes);
}

TEST_F(KeyDecoderTest, TerminalStringsAreDroppedWholeWhereverTheyCome) {
  // Each string comes alone, between two typed letters, inside a paste, and cut off; only
  // the letters are ever typed.
  const char* const strings[] = {
      "\033]0;title\a",                 // OSC ended by BEL
      "\033]52;c;Zm9vYmFy\033\\",      // OSC 52 ended by ST
      "\033P1$r0m\033\\",             // DCS
      "\033_Gpayload\033\\",          // APC
      "\033^private\033\\",           // PM
      "\033Xstart of string\033\\",   // SOS
      "\x9d" "0;title\x07",           // the 8-bit forms: OSC, DCS, APC, PM, SOS, CSI
      "\x90" "1$r0m\x9c",
      "\x9f" "Gpayload\x9c",
      "\x9e" "x\x9c",
      "\x98" "x\x9c",
      "\x9b" "31m",
      "\xc2\x9d" "0;title\xc2\x9c",   // C1 controls as UTF-8 characters
      "\xc2\x9b" "31m",
      "\xc2\x85\xc2\x9c",
      "\033]0;\xe2\x80\x9cquoted\xe2\x80\x9d\a",  // "“" ends in the byte of ST
      "\033]0;cancelled\x18",
  };
  for (const char* string : strings) {
    const std::string bytes = string;
    EXPECT_EQ(Decode("a" + bytes + "b"), "a b") << testing::PrintToString(bytes);
    EXPECT_EQ(Decode("\033[200~a" + bytes + "b\033[201~c"), "a b c") << testing::PrintToString(bytes);
    // Without its end: what follows after a pause is read.
    const std::string open = bytes.substr(0, bytes.size() - 2);
    EXPECT_EQ(Decode({{0, "a" + open}, {kSequenceGapMs + 10, "b"}}), "a b") << testing::PrintToString(open);
  }
  // A string without its end that goes on and on is given up at a bound.
  EXPECT_EQ(Decode("\033]" + std::string(kMaxStringBytes + 10, 'x')), "x x x x x x x x x");
  // An Esc inside a string ends it and starts a sequence.
  EXPECT_EQ(Decode("\033]0;ab\033[Bc"), "Down c");
}

TEST_F(KeyDecoderTest, TheDisambiguatingKeyboardModeGivesTheSameKeys) {
  struct Case {
    const char* bytes;
    const char* keys;
  };
  const Case cases[] = {
      {"\033[27u", "Esc"},
      {"\033[13u\033[9u\033[127u", "Enter Tab BS"},
      {"\033[27u\033[27u", "Esc Esc"},
      {"\033[27;129u", "Esc"},  // with Num Lock on
      {"\033[57399u\033[57408u\033[57409u\033[57413u\033[57414u", "0 9 . + Enter"},
      {"\033[57419u\033[57420u\033[57417u\033[57418u\033[57423u", "Up Down Left Right Home"},
      {"\033[1;2P\033[13;2~\033[1;5A\033[3;5~", "Shift+F1 scan86 Ctrl+Up Ctrl+Del"},
      {"\033[49;3u\033[48;3u\033[97;3u\033[97;5u\033[9;2u", "F1 F10 Alt+A #1 BackTab"},
      {"\033[97:65;3u", "Alt+A"},
      {"\033[27;5;97~\033[27;3;49~\033[27;2;9~", "#1 F1 BackTab"},  // the same as modifyOtherKeys sends them
      {"\033[27;2u\033[13;5u\033[233;3u", "Other Other Other"},
      {"\033[?1u\033[57441u\033[57376u", ""},  // the mode's answer, Shift alone, F13
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST_F(KeyDecoderTest, MouseReportsGiveTheButtonsHeldAndACellOnTheScreen) {
  struct Case {
    const char* bytes;
    const char* events;
  };
  const Case cases[] = {
      // SGR: press, motion with the button held, release; the right and middle buttons.
      {"\033[<0;10;2M\033[<32;12;3M\033[<0;12;3m", "mouse1@2,10 mouse1@3,12 mouse0@3,12"},
      {"\033[<2;1;1M\033[<1;1;1M\033[<2;1;1m", "mouse2@1,1 mouse6@1,1 mouse4@1,1"},
      {"\033[<35;40;12M", "mouse0@12,40"},
      // Coordinates past the screen, huge ones included, stand at its edge.
      {"\033[<0;10;2147483648M", "mouse1@25,10"},
      {"\033[<0;99999999999999999999;0M", "mouse1@1,80"},
      // The wheel is no button; a report that is not one is dropped.
      {"\033[<64;5;5M\033[<0;5M\033[<0;5;5;5M", ""},
      // X10: the button and cell as bytes from 32; the release names no button.
      {"\033[M .%\033[M#.%", "mouse1@5,14 mouse0@5,14"},
      {"\033[M \xff\xff", "mouse1@25,80"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.events) << testing::PrintToString(c.bytes);
}

TEST_F(KeyDecoderTest, ResetDropsWhatIsHeldAndThePaste) {
  KeyDecoder decoder;
  std::vector<TerminalInput> out;
  decoder.Feed("\033[200~ab\033[2", Clock::time_point{}, out);
  ASSERT_TRUE(decoder.Pasting());
  decoder.Reset();
  out.clear();
  decoder.Feed("\033[21~", Clock::time_point{}, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(Name(out[0]), "F10");
  EXPECT_FALSE(decoder.Deadline().has_value());
}

}  // namespace
}  // namespace korva
