#include "platform/key_tables.h"

#include <array>
#include <string_view>

#include "job/cp437.h"

namespace korva {

namespace {

TerminalInput Ext(std::uint8_t scan) { return TerminalInput::Extended(scan); }
TerminalInput Chr(std::uint8_t ch) { return TerminalInput::Char(ch); }

constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kLocks = 64 | 128;  // Caps Lock and Num Lock: no modifiers of a key

// A cursor key with Ctrl and with Alt, as a PC keyboard numbers them.
struct CursorScans {
  std::uint8_t key, ctrl, alt;
};
constexpr std::array<CursorScans, 10> kCursorScans = {{
    {kScanUp, 141, 152}, {kScanDown, 145, 160}, {kScanLeft, 115, 155}, {kScanRight, 116, 157},
    {kScanHome, 119, 151}, {kScanEnd, 117, 159}, {kScanPgUp, 132, 153}, {kScanPgDn, 118, 161},
    {kScanIns, 146, 162}, {kScanDel, 147, 163},
}};

std::uint8_t ModifiedScan(std::uint8_t scan, int modifiers) {
  const bool alt = (modifiers & kAlt) != 0;
  const bool ctrl = (modifiers & kCtrl) != 0;
  const bool shift = (modifiers & kShift) != 0;
  if (scan >= kScanF1 && scan <= kScanF10) {  // Shift+F1 84, Ctrl+F1 94, Alt+F1 104
    if (alt) return static_cast<std::uint8_t>(scan + 45);
    if (ctrl) return static_cast<std::uint8_t>(scan + 35);
    if (shift) return static_cast<std::uint8_t>(scan + 25);
  }
  if (scan == kScanF11 || scan == kScanF12) {  // 135 .. 140
    const int f = scan - kScanF11;
    if (alt) return static_cast<std::uint8_t>(139 + f);
    if (ctrl) return static_cast<std::uint8_t>(137 + f);
    if (shift) return static_cast<std::uint8_t>(135 + f);
  }
  for (const CursorScans& c : kCursorScans) {
    if (c.key != scan) continue;
    if (alt) return c.alt;
    if (ctrl) return c.ctrl;
  }
  if (scan == kScanShiftTab && modifiers == kShift) return kScanShiftTab;
  return kScanOtherKey;
}

}  // namespace

std::optional<TerminalInput> DecodeCharacter(char32_t cp) {
  switch (cp) {
    case 0: return std::nullopt;  // code 0 would read as the start of an extended key
    case 8:
    case 127: return Chr(kKeyBackspace);
    case 10:
    case 13: return Chr(kKeyEnter);
    case 9: return Chr(kKeyTab);
    case 27: return Chr(kKeyEsc);
    default: break;
  }
  if (cp < 32) return Chr(static_cast<std::uint8_t>(cp));
  if (cp >= 0x80 && cp <= 0x9F) return std::nullopt;  // C1 controls type nothing
  // The program's own table: the C library's CP437 conversion turns 1-31 into control
  // codes and knows nothing of the glyphs.
  const std::optional<std::uint8_t> ch = UnicodeToCp437(cp);
  if (!ch) return std::nullopt;
  // The glyphs of code page 437 at the codes of Backspace, Tab, Enter and Esc (◘ ○ ♪ ←)
  // would be taken for those keys.
  if (*ch == kKeyBackspace || *ch == kKeyTab || *ch == kKeyEnter || *ch == kKeyEsc) return std::nullopt;
  return Chr(*ch);
}

std::optional<TerminalInput> TildeKey(long n) {
  switch (n) {
    case 1: case 7: return Ext(kScanHome);
    case 2: return Ext(kScanIns);
    case 3: return Ext(kScanDel);
    case 4: case 8: return Ext(kScanEnd);
    case 5: return Ext(kScanPgUp);
    case 6: return Ext(kScanPgDn);
    case 11: return Ext(kScanF1);
    case 12: return Ext(kScanF2);
    case 13: return Ext(kScanF3);
    case 14: return Ext(kScanF4);
    case 15: return Ext(kScanF5);
    case 17: return Ext(kScanF6);
    case 18: return Ext(kScanF7);
    case 19: return Ext(kScanF8);
    case 20: return Ext(kScanF9);
    case 21: return Ext(kScanF10);
    case 23: return Ext(kScanF11);
    case 24: return Ext(kScanF12);
    default: return std::nullopt;
  }
}

std::optional<TerminalInput> LetterKey(std::uint8_t final) {
  switch (final) {
    case 'A': return Ext(kScanUp);
    case 'B': return Ext(kScanDown);
    case 'C': return Ext(kScanRight);
    case 'D': return Ext(kScanLeft);
    case 'H': return Ext(kScanHome);
    case 'F': return Ext(kScanEnd);
    case 'E': case 'G': return Chr('5');  // the keypad's centre key
    case 'P': return Ext(kScanF1);
    case 'Q': return Ext(kScanF2);
    case 'R': return Ext(kScanF3);
    case 'S': return Ext(kScanF4);
    case 'Z': return Ext(kScanShiftTab);
    default: return std::nullopt;
  }
}

std::optional<TerminalInput> KeypadKey(std::uint8_t final) {
  if (final >= 'p' && final <= 'y') return Chr(static_cast<std::uint8_t>('0' + (final - 'p')));
  switch (final) {
    case 'k': return Chr('+');
    case 'm': return Chr('-');
    case 'j': return Chr('*');
    case 'o': return Chr('/');
    case 'n': return Chr('.');
    case 'X': return Chr('=');
    case 'M': return Chr(kKeyEnter);
    default: return std::nullopt;
  }
}

std::optional<TerminalInput> CodeKey(long code) {
  // The keypad's own numbers in the disambiguating mode: 57399 is its 0.
  constexpr long kKeypad0 = 57399;
  constexpr std::string_view kKeypadTyped = "0123456789./*-+\r=";
  if (code >= kKeypad0 && code < kKeypad0 + static_cast<long>(kKeypadTyped.size()))
    return Chr(static_cast<std::uint8_t>(kKeypadTyped[static_cast<std::size_t>(code - kKeypad0)]));
  constexpr std::array<std::uint8_t, 10> kKeypadMoves = {kScanLeft, kScanRight, kScanUp, kScanDown, kScanPgUp,
                                                         kScanPgDn, kScanHome,  kScanEnd, kScanIns,  kScanDel};
  constexpr long kKeypadLeft = 57417;
  if (code >= kKeypadLeft && code < kKeypadLeft + static_cast<long>(kKeypadMoves.size()))
    return Ext(kKeypadMoves[static_cast<std::size_t>(code - kKeypadLeft)]);
  if (code == 57427) return Chr('5');  // the keypad's centre key
  // The rest of the private-use numbers are keys no keyboard of the program's has (F13
  // and up, media keys, a modifier pressed alone).
  if (code <= 0 || code >= 0xE000) return std::nullopt;
  return DecodeCharacter(static_cast<char32_t>(code));
}

TerminalInput WithModifiers(const TerminalInput& key, int modifiers) {
  modifiers &= ~kLocks;
  if (modifiers == 0) return key;
  if (key.key.IsExtended()) return Ext(ModifiedScan(key.key.ScanCode(), modifiers));
  const std::uint8_t ch = key.key.Char();
  if (ch == kKeyTab && modifiers == kShift) return Ext(kScanShiftTab);
  if ((modifiers & kAlt) != 0) return AltWith(ch);
  if (modifiers == kCtrl && ((ch >= '@' && ch <= '_') || (ch >= 'a' && ch <= 'z')))
    return Chr(static_cast<std::uint8_t>(ch & 0x1F));
  return Ext(kScanOtherKey);
}

TerminalInput AltWith(std::uint8_t ch) {
  if (ch >= '0' && ch <= '9')  // Alt+1 .. Alt+0 stand for F1 .. F10
    return Ext(static_cast<std::uint8_t>(ch == '0' ? kScanF10 : kScanF1 + (ch - '1')));
  // Alt with a letter: the scan code of the letter's key, on the rows of a PC keyboard.
  static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr std::uint8_t kRowStart[] = {16, 30, 44};
  const char lower = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  for (std::size_t r = 0; r < 3; ++r) {
    const std::size_t at = kRows[r].find(lower);
    if (at != std::string_view::npos) return Ext(static_cast<std::uint8_t>(kRowStart[r] + at));
  }
  if (ch == '-') return Ext(130);
  if (ch == '=') return Ext(131);
  if (ch == kKeyTab) return Ext(kScanShiftTab);  // the linux console's Shift+Tab
  return Ext(kScanOtherKey);
}

}  // namespace korva
