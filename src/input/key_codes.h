#pragma once
// Key codes: a key named by one character; an extended key by its scan-code character.
#include <string>
#include <string_view>

#include "platform/console.h"

namespace korva {

using KeyCode = std::string;

// A key the program names: its one key-code character. The names are constants, valid
// before anything has run; one joins them into an exit-key set with +.
struct NamedKey {
  char code;
  operator KeyCode() const { return KeyCode(1, code); }
};

inline std::string operator+(NamedKey a, NamedKey b) { return {a.code, b.code}; }
inline std::string operator+(std::string set, NamedKey b) { return set += b.code; }
inline bool operator==(const KeyCode& key, NamedKey named) { return key.size() == 1 && key[0] == named.code; }

namespace key_code_detail {
constexpr NamedKey Chr(std::uint8_t ch) { return {static_cast<char>(ch)}; }
}  // namespace key_code_detail

inline constexpr NamedKey KeyEnter = key_code_detail::Chr(kKeyEnter);
inline constexpr NamedKey KeyEsc = key_code_detail::Chr(kKeyEsc);
inline constexpr NamedKey KeyBackspace = key_code_detail::Chr(kKeyBackspace);
inline constexpr NamedKey KeyUp = key_code_detail::Chr(kScanUp);        // "H"
inline constexpr NamedKey KeyDown = key_code_detail::Chr(kScanDown);    // "P"
inline constexpr NamedKey KeyLeft = key_code_detail::Chr(kScanLeft);    // "K"
inline constexpr NamedKey KeyRight = key_code_detail::Chr(kScanRight);  // "M"
inline constexpr NamedKey KeyF1 = key_code_detail::Chr(kScanF1);
inline constexpr NamedKey KeyF2 = key_code_detail::Chr(kScanF2);
inline constexpr NamedKey KeyF3 = key_code_detail::Chr(kScanF3);
inline constexpr NamedKey KeyF4 = key_code_detail::Chr(kScanF4);
inline constexpr NamedKey KeyF5 = key_code_detail::Chr(kScanF5);
inline constexpr NamedKey KeyF6 = key_code_detail::Chr(kScanF6);
inline constexpr NamedKey KeyF7 = key_code_detail::Chr(kScanF7);
inline constexpr NamedKey KeyF8 = key_code_detail::Chr(kScanF8);
inline constexpr NamedKey KeyF9 = key_code_detail::Chr(kScanF9);
inline constexpr NamedKey KeyF10 = key_code_detail::Chr(kScanF10);
inline constexpr NamedKey KeyHome = key_code_detail::Chr(kScanHome);
inline constexpr NamedKey KeyEnd = key_code_detail::Chr(kScanEnd);
inline constexpr NamedKey KeyPgUp = key_code_detail::Chr(kScanPgUp);
inline constexpr NamedKey KeyPgDn = key_code_detail::Chr(kScanPgDn);

// The key code of a key event (a mouse report has none: empty). The one place where the
// program's key value becomes a field editor's key-code string.
KeyCode KeyCodeOf(const InputEvent& e);

// Whether key is one character long and occurs in set.
bool KeyInSet(std::string_view key, std::string_view set);

}  // namespace korva
