#pragma once
// Terminal input bytes turned into the program's key events: an ordinary key is one code
// page 437 character, an extended key a PC scan code, a mouse report the buttons held and
// the pointer cell. Every escape sequence and terminal string is either a key the program
// knows or is dropped whole, so that no part of one is ever typed. Pure and clocked by its
// caller, so that it is tested without a terminal.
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
// once this has passed with nothing after it. ESCDELAY lengthens it for a slow link.
constexpr int kSequenceGapMs = 50;
// Esc and a key that arrive this close (or in one read) were sent in one write: Alt with
// that key. Further apart they are two keys, Esc and the key typed after it.
constexpr int kTogetherMs = 5;
// A bracketed paste whose end marker never comes ends after this long without a byte.
constexpr int kPasteGapMs = 100;
// A terminal string (OSC, DCS, APC, PM, SOS) longer than this is given up.
constexpr std::size_t kMaxStringBytes = 65536;

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  explicit KeyDecoder(int sequenceGapMs = kSequenceGapMs);

  // Takes bytes that arrived (in one read) at `now` and appends the events they complete.
  void Feed(std::string_view bytes, Clock::time_point now, std::vector<TerminalInput>& out);
  // Called when no byte has come by `now`: once the gap after the held bytes has passed, a
  // lone Esc becomes the key and a partial sequence or character is dropped; a paste ends.
  void Expire(Clock::time_point now, std::vector<TerminalInput>& out);
  // When Expire has something to do; nullopt when nothing is held.
  std::optional<Clock::time_point> Deadline() const;
  // Drops everything held (type-ahead thrown away), the paste state included.
  void Reset();

  bool Pasting() const { return pasting_; }

 private:
  enum class State { Ground, Esc, Csi, Ss3, LinuxFunction, MouseX10, AltCharacter, String, StringEsc };

  void Byte(std::uint8_t b, std::vector<TerminalInput>& out);
  void Ground(std::uint8_t b, std::vector<TerminalInput>& out);
  void AfterEsc(std::uint8_t b, std::vector<TerminalInput>& out);
  void InSequence(std::uint8_t b, std::vector<TerminalInput>& out);
  void InString(std::uint8_t b, std::vector<TerminalInput>& out);
  void LinuxFunction(std::uint8_t b, std::vector<TerminalInput>& out);
  void MouseX10(std::uint8_t b, std::vector<TerminalInput>& out);
  void AltCharacter(std::uint8_t b, std::vector<TerminalInput>& out);
  void Character(std::uint8_t b, std::vector<TerminalInput>& out, bool keep);
  void Control1(char32_t c);
  void EndCsi(std::uint8_t final, std::vector<TerminalInput>& out);
  void EndSs3(std::uint8_t final, std::vector<TerminalInput>& out);
  void MouseReport(int code, long row, long col, bool release, std::vector<TerminalInput>& out);
  // A key that a sequence named: inside a paste only a key pressed after it ends it.
  void Key(const TerminalInput& key, std::vector<TerminalInput>& out);
  void Start(State state);
  void ToGround();

  std::chrono::milliseconds gap_;
  State state_ = State::Ground;
  std::string params_;        // a CSI or SS3 sequence's parameter and intermediate bytes
  bool overlong_ = false;     // more of them than any key has: dropped at its final byte
  std::string mouse_;         // the three bytes of an X10 mouse report
  std::size_t stringBytes_ = 0;
  std::uint8_t stringLast_ = 0;  // a terminal string's byte before the one being read
  bool pasting_ = false;
  bool together_ = false;     // the byte being read came with the one before it
  bool pressed_ = false;      // the held sequence began apart from what came before it
  std::mbstate_t mb_{};
  bool inCharacter_ = false;  // part of a multibyte character is held
  int buttons_ = 0;
  std::optional<Clock::time_point> last_;  // when the last bytes came
};

}  // namespace korva
