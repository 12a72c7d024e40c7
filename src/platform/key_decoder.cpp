#include "platform/key_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/key_tables.h"

namespace korva {

namespace {

constexpr std::uint8_t kEscByte = 0x1B;
constexpr std::uint8_t kBell = 0x07;
constexpr std::uint8_t kCancel = 0x18;      // CAN and SUB end a terminal string unfinished
constexpr std::uint8_t kSubstitute = 0x1A;
constexpr std::uint8_t kStringTerminator = 0x9C;
constexpr std::size_t kMaxParams = 32;  // longer than any key's, shorter than a paste
constexpr long kCoordinateCap = 100000;  // a report's coordinate is read no further

// The numbers of a parameter string "12;34;5", each read no further than the cap; of a
// number with sub-parameters ("97:65") the first. A string with anything else gives none.
std::vector<long> Numbers(std::string_view params) {
  std::vector<long> numbers(1, 0);
  bool sub = false;
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(0);
      sub = false;
    } else if (c == ':') {
      sub = true;
    } else if (c >= '0' && c <= '9') {
      long& n = numbers.back();
      if (!sub) n = std::min(n * 10 + (c - '0'), kCoordinateCap);
    } else {
      return {};
    }
  }
  return numbers;
}

// A sequence's second number is its modifiers, plus one.
int Modifiers(const std::vector<long>& n) {
  return n.size() >= 2 ? static_cast<int>(std::clamp(n[1] - 1, 0L, 255L)) : 0;
}

}  // namespace

KeyDecoder::KeyDecoder(int sequenceGapMs) : gap_(std::max(sequenceGapMs, 1)) { Reset(); }

void KeyDecoder::Reset() {
  ToGround();
  pasting_ = false;
  pressed_ = false;
  mb_ = std::mbstate_t{};
  inCharacter_ = false;
  last_.reset();
}

void KeyDecoder::ToGround() {
  state_ = State::Ground;
  params_.clear();
  overlong_ = false;
  mouse_.clear();
  stringBytes_ = 0;
  stringLast_ = 0;
}

void KeyDecoder::Start(State state) {
  ToGround();
  state_ = state;
  pressed_ = !together_;
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::Deadline() const {
  if (!last_) return std::nullopt;
  std::optional<Clock::time_point> deadline;
  if (state_ != State::Ground || inCharacter_) deadline = *last_ + gap_;
  if (pasting_) {
    const Clock::time_point pasteEnd = *last_ + std::chrono::milliseconds(kPasteGapMs);
    deadline = deadline ? std::min(*deadline, pasteEnd) : pasteEnd;
  }
  return deadline;
}

void KeyDecoder::Expire(Clock::time_point now, std::vector<TerminalInput>& out) {
  if (!last_) return;
  if ((state_ != State::Ground || inCharacter_) && now >= *last_ + gap_) {
    if (state_ == State::Esc) Key(TerminalInput::Char(kKeyEsc), out);
    ToGround();
    mb_ = std::mbstate_t{};
    inCharacter_ = false;
  }
  if (pasting_ && now >= *last_ + std::chrono::milliseconds(kPasteGapMs)) pasting_ = false;
}

void KeyDecoder::Feed(std::string_view bytes, Clock::time_point now, std::vector<TerminalInput>& out) {
  if (bytes.empty()) return;
  together_ = last_ && now - *last_ <= std::chrono::milliseconds(kTogetherMs);
  last_ = now;
  for (char c : bytes) {
    Byte(static_cast<std::uint8_t>(c), out);
    together_ = true;  // the rest of one read came with its first byte
  }
}

void KeyDecoder::Byte(std::uint8_t b, std::vector<TerminalInput>& out) {
  switch (state_) {
    case State::Ground: return Ground(b, out);
    case State::Esc: return AfterEsc(b, out);
    case State::Csi:
    case State::Ss3: return InSequence(b, out);
    case State::String:
    case State::StringEsc: return InString(b, out);
    case State::LinuxFunction: return LinuxFunction(b, out);
    case State::MouseX10: return MouseX10(b, out);
    case State::AltCharacter: return AltCharacter(b, out);
  }
}

void KeyDecoder::Key(const TerminalInput& key, std::vector<TerminalInput>& out) {
  if (pasting_) {
    // Pasted sequences are dropped. A key pressed after the paste, apart from it, ends a
    // paste whose end marker was lost.
    if (!pressed_ || !key.key.IsExtended()) return;
    pasting_ = false;
  }
  out.push_back(key);
}

void KeyDecoder::Character(std::uint8_t b, std::vector<TerminalInput>& out, bool keep) {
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
  // A C1 control as UTF-8 (U+0080 .. U+009F) does what its 8-bit byte does.
  if (cp >= 0x80 && cp <= 0x9F) return Control1(cp);
  // Pasted text is only ever typed: its control characters are dropped.
  if (pasting_ && (cp < 32 || cp == 127)) return;
  if (std::optional<TerminalInput> key = DecodeCharacter(cp)) out.push_back(*key);
}

void KeyDecoder::Control1(char32_t c) {
  switch (c) {
    case 0x9B: return Start(State::Csi);
    case 0x8F: return Start(State::Ss3);
    case 0x90: case 0x98: case 0x9D: case 0x9E: case 0x9F: return Start(State::String);
    default: return;  // any other C1 control is dropped
  }
}

void KeyDecoder::Ground(std::uint8_t b, std::vector<TerminalInput>& out) {
  if (inCharacter_ && b < 0x80) {  // a character cut short: its bytes are dropped
    mb_ = std::mbstate_t{};
    inCharacter_ = false;
  }
  if (b == kEscByte) return Start(State::Esc);
  // An 8-bit C1 control: not a character's lead byte in any locale the program shows.
  if (!inCharacter_ && b >= 0x80 && b <= 0x9F) return Control1(b);
  Character(b, out, true);
}

void KeyDecoder::AfterEsc(std::uint8_t b, std::vector<TerminalInput>& out) {
  if (b == '[' || b == 'O') {  // a sequence, however slowly its bytes come
    state_ = b == '[' ? State::Csi : State::Ss3;
    return;
  }
  if (b == kEscByte || !together_) {  // Esc, then a key typed after it
    Key(TerminalInput::Char(kKeyEsc), out);
    ToGround();
    return Ground(b, out);
  }
  switch (b) {
    case ']': case 'P': case '_': case '^': case 'X': return Start(State::String);
    case '\\': return ToGround();  // a string terminator on its own
    default: break;
  }
  if (b < 0x20 && b != kKeyTab) {  // Esc, then a control key of its own
    Key(TerminalInput::Char(kKeyEsc), out);
    ToGround();
    return Ground(b, out);
  }
  if (b >= 0x80) {  // Alt with a character beyond ASCII: the whole character goes
    state_ = State::AltCharacter;
    return AltCharacter(b, out);
  }
  ToGround();
  Key(AltWith(b), out);
}

void KeyDecoder::AltCharacter(std::uint8_t b, std::vector<TerminalInput>& out) {
  if (b < 0x80) {  // cut short
    mb_ = std::mbstate_t{};
    inCharacter_ = false;
    ToGround();
    return Ground(b, out);
  }
  Character(b, out, false);
  if (inCharacter_) return;
  ToGround();
  Key(TerminalInput::Extended(kScanOtherKey), out);
}

void KeyDecoder::InSequence(std::uint8_t b, std::vector<TerminalInput>& out) {
  if (state_ == State::Csi && params_.empty() && !overlong_ && b == '[') {  // the linux console's F1 .. F5
    state_ = State::LinuxFunction;
    return;
  }
  if (b >= 0x20 && b <= 0x3F) {  // parameter and intermediate bytes
    if (params_.size() < kMaxParams) {
      params_ += static_cast<char>(b);
    } else {
      overlong_ = true;
    }
    return;
  }
  if (b >= 0x40 && b <= 0x7E) return state_ == State::Csi ? EndCsi(b, out) : EndSs3(b, out);
  // Not part of a sequence: what was collected is dropped, the byte is read afresh.
  ToGround();
  Ground(b, out);
}

void KeyDecoder::InString(std::uint8_t b, std::vector<TerminalInput>& out) {
  if (state_ == State::StringEsc) {
    if (b == '\\') return ToGround();  // ESC \ ends it
    // Any other Esc ends the string and begins a sequence of its own.
    ToGround();
    state_ = State::Esc;
    return AfterEsc(b, out);
  }
  // The 8-bit terminator, alone or as UTF-8 (C2 9C); not as the last byte of another
  // character ("“" is E2 80 9C).
  const bool st = b == kStringTerminator && (stringLast_ < 0x80 || stringLast_ == 0xC2);
  if (b == kBell || st || b == kCancel || b == kSubstitute || ++stringBytes_ > kMaxStringBytes) return ToGround();
  if (b == kEscByte) {
    state_ = State::StringEsc;
    return;
  }
  stringLast_ = b;
}

void KeyDecoder::LinuxFunction(std::uint8_t b, std::vector<TerminalInput>& out) {
  ToGround();
  if (b >= 'A' && b <= 'E') return Key(TerminalInput::Extended(static_cast<std::uint8_t>(kScanF1 + (b - 'A'))), out);
  if (b < 0x20 || b >= 0x7F) Ground(b, out);
}

void KeyDecoder::MouseX10(std::uint8_t b, std::vector<TerminalInput>& out) {
  mouse_ += static_cast<char>(b);
  if (mouse_.size() < 3) return;
  const int code = static_cast<std::uint8_t>(mouse_[0]) - 32;
  const long col = static_cast<std::uint8_t>(mouse_[1]) - 32;
  const long row = static_cast<std::uint8_t>(mouse_[2]) - 32;
  const bool release = (code & 3) == 3 && (code & 32) == 0;
  ToGround();
  MouseReport(release ? -1 : code, row, col, release, out);
}

void KeyDecoder::EndCsi(std::uint8_t final, std::vector<TerminalInput>& out) {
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

  // A key, with its modifiers as the second number: "ESC [ 1 ; 5 A" is Ctrl+Up.
  const std::vector<long> n = Numbers(params);
  if (final == '~' && n.size() == 3 && n[0] == 27) {  // "ESC [ 27 ; 5 ; 97 ~", modifyOtherKeys' form
    if (std::optional<TerminalInput> key = CodeKey(n[2])) Key(WithModifiers(*key, Modifiers(n)), out);
    return;
  }
  if (n.empty() || n.size() > 2) return;
  std::optional<TerminalInput> key;
  if (final == '~') {
    if (n[0] == 200 || n[0] == 201) {  // a paste begins, or ends
      pasting_ = n[0] == 200;
      return;
    }
    key = TildeKey(n[0]);
  } else if (final == 'u') {
    key = CodeKey(n[0]);
  } else if (n[0] <= 1) {
    key = LetterKey(final);
  }
  if (key) Key(WithModifiers(*key, Modifiers(n)), out);
}

void KeyDecoder::EndSs3(std::uint8_t final, std::vector<TerminalInput>& out) {
  // "ESC O 2 P" is Shift+F1 as some terminals send it.
  const std::vector<long> n = Numbers(params_);
  const int modifiers = params_.empty() || n.size() != 1 ? 0 : static_cast<int>(std::clamp(n[0] - 1, 0L, 255L));
  const bool known = !overlong_ && n.size() == 1;
  ToGround();
  if (!known) return;
  std::optional<TerminalInput> key = KeypadKey(final);
  if (!key) key = LetterKey(final);
  if (key) Key(WithModifiers(*key, modifiers), out);
}

void KeyDecoder::MouseReport(int code, long row, long col, bool release, std::vector<TerminalInput>& out) {
  if (pasting_) return;
  if (code >= 0 && (code & (64 | 128)) != 0) return;  // the wheel and extra buttons
  static constexpr std::array<int, 3> kBit = {1, 4, 2};  // left, middle, right
  if (code < 0) {
    buttons_ = 0;
  } else if ((code & 32) == 0 && (code & 3) != 3) {
    const int bit = kBit[static_cast<std::size_t>(code & 3)];
    buttons_ = release ? buttons_ & ~bit : buttons_ | bit;
  }
  out.push_back(TerminalInput::Mouse(buttons_, static_cast<int>(std::clamp(row, 1L, static_cast<long>(kScreenRows))),
                                  static_cast<int>(std::clamp(col, 1L, static_cast<long>(kScreenCols)))));
}

}  // namespace korva
