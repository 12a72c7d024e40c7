#include "platform/key_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "job/cp437.h"

namespace korva {

namespace {

constexpr std::uint8_t kEscByte = 0x1B;
constexpr std::size_t kMaxParams = 32;  // longer than any key's, shorter than a paste
constexpr std::string_view kPasteEnd = "\033[201~";
constexpr long kCoordinateCap = 100000;  // a report's coordinate is read no further

InputEvent Ext(std::uint8_t scan) { return InputEvent::Extended(scan); }
InputEvent Chr(std::uint8_t ch) { return InputEvent::Key(ch); }

// ESC [ n ~ as xterm, VT220, rxvt and the linux console send it.
std::optional<InputEvent> TildeKey(int n) {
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

// The final byte of ESC [ x or ESC O x (cursor and function keys in either keypad mode).
std::optional<InputEvent> LetterKey(std::uint8_t final) {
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
    default: return std::nullopt;
  }
}

// ESC O x only: the numeric keypad in application mode types its digits, operators,
// point and Enter.
std::optional<InputEvent> KeypadKey(std::uint8_t final) {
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

// The numbers of a parameter string "12;34;5", each read no further than the cap; a
// string with anything but digits and semicolons gives none.
std::vector<long> Numbers(std::string_view params) {
  std::vector<long> numbers(1, 0);
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      long& n = numbers.back();
      n = std::min(n * 10 + (c - '0'), kCoordinateCap);
    } else {
      return {};
    }
  }
  return numbers;
}

}  // namespace

std::optional<InputEvent> DecodeCharacter(char32_t cp) {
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
  // The program's own table: the C library's CP437 conversion turns 1-31 into control
  // codes and knows nothing of the glyphs.
  const std::optional<std::uint8_t> ch = UnicodeToCp437(cp);
  if (!ch) return std::nullopt;
  // The glyphs of code page 437 at the codes of Backspace, Tab, Enter and Esc (◘ ○ ♪ ←)
  // would be taken for those keys.
  if (*ch == kKeyBackspace || *ch == kKeyTab || *ch == kKeyEnter || *ch == kKeyEsc) return std::nullopt;
  return Chr(*ch);
}

KeyDecoder::KeyDecoder() { Reset(); }

void KeyDecoder::Reset() {
  state_ = State::Ground;
  params_.clear();
  overlong_ = false;
  mouse_.clear();
  pasteMatch_ = 0;
  pasting_ = false;
  mb_ = std::mbstate_t{};
  inCharacter_ = false;
  last_.reset();
}

void KeyDecoder::ToGround() {
  state_ = State::Ground;
  params_.clear();
  overlong_ = false;
  mouse_.clear();
  pasteMatch_ = 0;
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::Deadline() const {
  if (!last_) return std::nullopt;
  if (pasting_) return *last_ + std::chrono::milliseconds(kPasteGapMs);
  if (state_ != State::Ground || inCharacter_) return *last_ + std::chrono::milliseconds(kSequenceGapMs);
  return std::nullopt;
}

void KeyDecoder::Expire(Clock::time_point now, std::vector<InputEvent>& out) {
  const std::optional<Clock::time_point> deadline = Deadline();
  if (!deadline || now < *deadline) return;
  if (!pasting_ && state_ == State::Esc) out.push_back(Chr(kKeyEsc));
  pasting_ = false;
  ToGround();
  mb_ = std::mbstate_t{};
  inCharacter_ = false;
  last_.reset();
}

void KeyDecoder::Feed(std::string_view bytes, Clock::time_point now, std::vector<InputEvent>& out) {
  for (char c : bytes) Byte(static_cast<std::uint8_t>(c), out);
  if (!bytes.empty()) last_ = now;
}

void KeyDecoder::Character(std::uint8_t b, std::vector<InputEvent>& out, bool keep) {
  wchar_t wc = 0;
  const char byte = static_cast<char>(b);
  const std::size_t n = std::mbrtowc(&wc, &byte, 1, &mb_);
  if (n == static_cast<std::size_t>(-2)) {
    inCharacter_ = true;
    return;
  }
  inCharacter_ = false;
  if (n == static_cast<std::size_t>(-1)) {  // not a character of the locale
    mb_ = std::mbstate_t{};
    return;
  }
  if (!keep) return;
  const auto cp = static_cast<char32_t>(wc);
  // Pasted text is only ever typed: its control characters are dropped.
  if (pasting_ && (cp < 32 || cp == 127)) return;
  if (std::optional<InputEvent> key = DecodeCharacter(cp)) out.push_back(*key);
}

void KeyDecoder::Ground(std::uint8_t b, std::vector<InputEvent>& out) {
  if (inCharacter_ && b < 0x80) {  // a character cut short: its bytes are dropped
    mb_ = std::mbstate_t{};
    inCharacter_ = false;
  }
  if (b == kEscByte) {
    state_ = pasting_ ? State::PasteEsc : State::Esc;
    pasteMatch_ = 1;
    return;
  }
  Character(b, out, true);
}

void KeyDecoder::Byte(std::uint8_t b, std::vector<InputEvent>& out) {
  switch (state_) {
    case State::Ground:
      Ground(b, out);
      return;

    case State::Esc:
      if (b == kEscByte) {  // Esc twice: the first was a key of its own
        out.push_back(Chr(kKeyEsc));
        return;
      }
      if (b == '[') {
        state_ = State::Csi;
        params_.clear();
        overlong_ = false;
        return;
      }
      if (b == 'O') {
        state_ = State::Ss3;
        params_.clear();
        overlong_ = false;
        return;
      }
      if (b >= '0' && b <= '9') {  // Alt+1 .. Alt+0 stand for F1 .. F10
        out.push_back(Ext(static_cast<std::uint8_t>(b == '0' ? kScanF10 : kScanF1 + (b - '1'))));
        ToGround();
        return;
      }
      if (b >= 0x80) {  // Alt with a character beyond ASCII: the whole character goes
        state_ = State::AltCharacter;
        Character(b, out, false);
        if (!inCharacter_) ToGround();
        return;
      }
      if (b < 0x20) {  // Esc, then a control key of its own
        out.push_back(Chr(kKeyEsc));
        ToGround();
        Ground(b, out);
        return;
      }
      ToGround();  // Alt+letter and the like: not a key here
      return;

    case State::AltCharacter:
      if (b < 0x80) {  // cut short
        mb_ = std::mbstate_t{};
        inCharacter_ = false;
        ToGround();
        Ground(b, out);
        return;
      }
      Character(b, out, false);
      if (!inCharacter_) ToGround();
      return;

    case State::Csi:
      if (params_.empty() && !overlong_ && b == '[') {  // the linux console's F1 .. F5
        state_ = State::LinuxFunction;
        return;
      }
      [[fallthrough]];
    case State::Ss3:
      if (b >= 0x20 && b <= 0x3F) {  // parameter and intermediate bytes
        if (params_.size() < kMaxParams) {
          params_ += static_cast<char>(b);
        } else {
          overlong_ = true;
        }
        return;
      }
      if (b >= 0x40 && b <= 0x7E) {
        if (state_ == State::Csi) {
          EndCsi(b, out);
        } else {
          EndSs3(b, out);
        }
        return;
      }
      // Not part of a sequence: what was collected is dropped, the byte is read afresh.
      ToGround();
      Ground(b, out);
      return;

    case State::LinuxFunction:
      if (b >= 'A' && b <= 'E') out.push_back(Ext(static_cast<std::uint8_t>(kScanF1 + (b - 'A'))));
      ToGround();
      if (b < 0x20 || b >= 0x7F) Ground(b, out);
      return;

    case State::MouseX10:
      mouse_ += static_cast<char>(b);
      if (mouse_.size() == 3) {
        const int code = static_cast<std::uint8_t>(mouse_[0]) - 32;
        const long col = static_cast<std::uint8_t>(mouse_[1]) - 32;
        const long row = static_cast<std::uint8_t>(mouse_[2]) - 32;
        const bool release = (code & 3) == 3 && (code & 32) == 0;
        MouseReport(release ? -1 : code, row, col, release, out);
        ToGround();
      }
      return;

    case State::PasteEsc:
      if (pasteMatch_ < kPasteEnd.size() && b == static_cast<std::uint8_t>(kPasteEnd[pasteMatch_])) {
        if (++pasteMatch_ == kPasteEnd.size()) {
          pasting_ = false;
          ToGround();
        }
        return;
      }
      {
        // Not the end of the paste: its Esc is dropped and the rest is typed.
        const std::string_view typed = kPasteEnd.substr(1, pasteMatch_ - 1);
        ToGround();
        for (char c : typed) Character(static_cast<std::uint8_t>(c), out, true);
        Ground(b, out);
      }
      return;
  }
}

void KeyDecoder::EndCsi(std::uint8_t final, std::vector<InputEvent>& out) {
  const std::string params = params_;
  const bool overlong = overlong_;
  ToGround();
  if (overlong) return;

  if (params.empty() && final == 'M') {  // X10 mouse report: three bytes follow
    state_ = State::MouseX10;
    return;
  }
  if (!params.empty() && params[0] == '<' && (final == 'M' || final == 'm')) {
    const std::vector<long> n = Numbers(std::string_view(params).substr(1));
    if (n.size() == 3) MouseReport(static_cast<int>(std::min(n[0], 255L)), n[2], n[1], final == 'm', out);
    return;
  }

  const std::vector<long> n = Numbers(params);
  // Only the plain keys: a modifier (";2" Shift, ";5" Ctrl) makes a key the program has
  // no use for, as a PC's Ctrl+Home is not Home.
  if (n.size() != 1) return;
  if (final == '~') {
    if (n[0] == 200) {
      pasting_ = true;
      return;
    }
    if (std::optional<InputEvent> key = TildeKey(static_cast<int>(n[0]))) out.push_back(*key);
    return;
  }
  if (params.empty() || params == "1") {
    if (final == 'Z') {
      out.push_back(Ext(kScanShiftTab));
      return;
    }
    if (std::optional<InputEvent> key = LetterKey(final)) out.push_back(*key);
  }
}

void KeyDecoder::EndSs3(std::uint8_t final, std::vector<InputEvent>& out) {
  const bool plain = params_.empty() && !overlong_;
  ToGround();
  if (!plain) return;
  if (std::optional<InputEvent> key = KeypadKey(final)) {
    out.push_back(*key);
  } else if (std::optional<InputEvent> letter = LetterKey(final)) {
    out.push_back(*letter);
  }
}

void KeyDecoder::MouseReport(int code, long row, long col, bool release, std::vector<InputEvent>& out) {
  if (code >= 0 && (code & (64 | 128)) != 0) return;  // the wheel and extra buttons
  static constexpr std::array<int, 3> kBit = {1, 4, 2};  // left, middle, right
  if (code < 0) {
    buttons_ = 0;
  } else if ((code & 32) == 0 && (code & 3) != 3) {
    const int bit = kBit[static_cast<std::size_t>(code & 3)];
    buttons_ = release ? buttons_ & ~bit : buttons_ | bit;
  }
  out.push_back(InputEvent::Mouse(buttons_, static_cast<int>(std::clamp(row, 1L, static_cast<long>(kScreenRows))),
                                  static_cast<int>(std::clamp(col, 1L, static_cast<long>(kScreenCols)))));
}

}  // namespace korva
