#pragma once
// The program's one key value, from the key decoder to every reader: an ordinary key (a
// code page 437 character) or an extended key (a PC scan code). Keys are named once, here,
// as constants; a set of them (the keys that end a field) is a KeySet, written
// KeyUp | KeyDown | KeyEnter | KeyEsc.
#include <array>
#include <cstdint>

namespace korva {

// The one-character keys with fixed codes.
constexpr std::uint8_t kKeyBackspace = 8;
constexpr std::uint8_t kKeyTab = 9;
constexpr std::uint8_t kKeyEnter = 13;
constexpr std::uint8_t kKeyEsc = 27;

// PC scan codes of the extended keys the program knows.
enum ScanCode : std::uint8_t {
  kScanShiftTab = 15,
  kScanF1 = 59, kScanF2 = 60, kScanF3 = 61, kScanF4 = 62, kScanF5 = 63,
  kScanF6 = 64, kScanF7 = 65, kScanF8 = 66, kScanF9 = 67, kScanF10 = 68,
  kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75, kScanRight = 77,
  kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanIns = 82, kScanDel = 83,
  kScanF11 = 133, kScanF12 = 134,
  // A key with a modifier that a PC keyboard gives no scan code of its own (Shift+Up,
  // Alt+space): a key for a "press any key" wait, and no field's.
  kScanOtherKey = 255,
};

class Key {
 public:
  // No key.
  constexpr Key() = default;
  // An ordinary key: its character (1-255).
  static constexpr Key Char(std::uint8_t ch) { return Key(ch); }
  // An extended key: its scan code.
  static constexpr Key Scan(std::uint8_t scan) { return Key(static_cast<std::uint16_t>(kExtended + scan)); }

  constexpr bool IsNone() const { return code_ == 0; }
  constexpr bool IsChar() const { return code_ != 0 && code_ < kExtended; }
  constexpr bool IsExtended() const { return code_ >= kExtended; }
  // The character of an ordinary key, 0 for any other.
  constexpr std::uint8_t Char() const { return IsChar() ? static_cast<std::uint8_t>(code_) : 0; }
  // The scan code of an extended key, 0 for any other.
  constexpr std::uint8_t ScanCode() const { return IsExtended() ? static_cast<std::uint8_t>(code_ - kExtended) : 0; }
  // 0 for none, 1-255 the ordinary keys, 256-511 the extended ones: a KeySet's bit.
  constexpr std::uint16_t Code() const { return code_; }

  friend constexpr bool operator==(Key, Key) = default;

 private:
  static constexpr std::uint16_t kExtended = 256;
  constexpr explicit Key(std::uint16_t code) : code_(code) {}
  std::uint16_t code_ = 0;
};

class KeySet {
 public:
  constexpr KeySet() = default;
  constexpr KeySet(Key key) { Add(key); }  // NOLINT(google-explicit-constructor): a key is the set of itself

  constexpr bool Has(Key key) const {
    return !key.IsNone() && (bits_[key.Code() / 64] >> (key.Code() % 64) & 1) != 0;
  }
  friend constexpr KeySet operator|(KeySet a, KeySet b) {
    for (std::size_t i = 0; i < a.bits_.size(); ++i) a.bits_[i] |= b.bits_[i];
    return a;
  }
  friend constexpr bool operator==(const KeySet&, const KeySet&) = default;

 private:
  constexpr void Add(Key key) {
    if (!key.IsNone()) bits_[key.Code() / 64] |= std::uint64_t{1} << (key.Code() % 64);
  }
  std::array<std::uint64_t, 8> bits_{};
};

constexpr KeySet operator|(Key a, Key b) { return KeySet(a) | KeySet(b); }

inline constexpr Key KeyEnter = Key::Char(kKeyEnter);
inline constexpr Key KeyEsc = Key::Char(kKeyEsc);
inline constexpr Key KeyBackspace = Key::Char(kKeyBackspace);
inline constexpr Key KeyTab = Key::Char(kKeyTab);
inline constexpr Key KeyUp = Key::Scan(kScanUp);
inline constexpr Key KeyDown = Key::Scan(kScanDown);
inline constexpr Key KeyLeft = Key::Scan(kScanLeft);
inline constexpr Key KeyRight = Key::Scan(kScanRight);
inline constexpr Key KeyHome = Key::Scan(kScanHome);
inline constexpr Key KeyEnd = Key::Scan(kScanEnd);
inline constexpr Key KeyPgUp = Key::Scan(kScanPgUp);
inline constexpr Key KeyPgDn = Key::Scan(kScanPgDn);
inline constexpr Key KeyF1 = Key::Scan(kScanF1);
inline constexpr Key KeyF2 = Key::Scan(kScanF2);
inline constexpr Key KeyF3 = Key::Scan(kScanF3);
inline constexpr Key KeyF4 = Key::Scan(kScanF4);
inline constexpr Key KeyF5 = Key::Scan(kScanF5);
inline constexpr Key KeyF6 = Key::Scan(kScanF6);
inline constexpr Key KeyF7 = Key::Scan(kScanF7);
inline constexpr Key KeyF8 = Key::Scan(kScanF8);
inline constexpr Key KeyF9 = Key::Scan(kScanF9);
inline constexpr Key KeyF10 = Key::Scan(kScanF10);

}  // namespace korva
