#pragma once
// Terminal input bytes turned into the program's key events: an ordinary key is one code
// page 437 character, an extended key a PC scan code, a mouse report the buttons held and
// the pointer cell. Every escape sequence is either a key the program knows or is dropped
// whole, so that no part of one is ever typed. Pure and clocked by its caller, so that it
// is tested without a terminal.
#include <chrono>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace korva {

// How long the decoder waits for the next byte of a sequence; a lone Esc is the Esc key
// once this has passed with nothing after it.
constexpr int kSequenceGapMs = 150;
// A bracketed paste whose end marker never comes (the terminal went away mid-paste) ends
// after this long without a byte, so that the keys work again.
constexpr int kPasteGapMs = 1000;

// A typed character (a Unicode code point) as a key; nullopt when code page 437 lacks it.
std::optional<InputEvent> DecodeCharacter(char32_t cp);

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  KeyDecoder();

  // Takes bytes that arrived at `now` and appends the events they complete.
  void Feed(std::string_view bytes, Clock::time_point now, std::vector<InputEvent>& out);
  // Called when no byte has come by `now`: once the gap after the held bytes has passed, a
  // lone Esc becomes the key and a partial sequence or character is dropped.
  void Expire(Clock::time_point now, std::vector<InputEvent>& out);
  // When Expire has something to do; nullopt when nothing is held.
  std::optional<Clock::time_point> Deadline() const;
  // Drops everything held (type-ahead thrown away), the paste state included.
  void Reset();

  bool Pasting() const { return pasting_; }

 private:
  enum class State { Ground, Esc, Csi, Ss3, LinuxFunction, MouseX10, AltCharacter, PasteEsc };

  void Byte(std::uint8_t b, std::vector<InputEvent>& out);
  void Ground(std::uint8_t b, std::vector<InputEvent>& out);
  void Character(std::uint8_t b, std::vector<InputEvent>& out, bool keep);
  void EndCsi(std::uint8_t final, std::vector<InputEvent>& out);
  void EndSs3(std::uint8_t final, std::vector<InputEvent>& out);
  void MouseReport(int code, long row, long col, bool release, std::vector<InputEvent>& out);
  void ToGround();

  State state_ = State::Ground;
  std::string params_;        // a CSI or SS3 sequence's parameter and intermediate bytes
  bool overlong_ = false;     // more of them than any key has: dropped at its final byte
  std::string mouse_;         // the three bytes of an X10 mouse report
  std::size_t pasteMatch_ = 0;  // bytes of the paste's end marker seen after its Esc
  bool pasting_ = false;
  std::mbstate_t mb_{};
  bool inCharacter_ = false;  // part of a multibyte character is held
  int buttons_ = 0;
  std::optional<Clock::time_point> last_;  // when the held bytes' last one came
};

}  // namespace korva
