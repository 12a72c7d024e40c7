#include "platform/key_decoder.h"

#include <array>

#include "job/cp437.h"

namespace korva {

namespace {

constexpr PcKey Ext(std::uint8_t scan) { return PcKey{true, scan}; }
constexpr PcKey Chr(std::uint8_t ch) { return PcKey{false, ch}; }

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;

struct NamedKey {
  std::string_view name;
  PcKey key;
};

constexpr std::array<NamedKey, 30> kNamedKeys = {{
    {"KEY_F(1)", Ext(kScanF1)},   {"KEY_F(2)", Ext(kScanF2)},   {"KEY_F(3)", Ext(kScanF3)},
    {"KEY_F(4)", Ext(kScanF4)},   {"KEY_F(5)", Ext(kScanF5)},   {"KEY_F(6)", Ext(kScanF6)},
    {"KEY_F(7)", Ext(kScanF7)},   {"KEY_F(8)", Ext(kScanF8)},   {"KEY_F(9)", Ext(kScanF9)},
    {"KEY_F(10)", Ext(kScanF10)}, {"KEY_F(11)", Ext(kScanF11)}, {"KEY_F(12)", Ext(kScanF12)},
    {"KEY_HOME", Ext(kScanHome)}, {"KEY_UP", Ext(kScanUp)},     {"KEY_PPAGE", Ext(kScanPgUp)},
    {"KEY_LEFT", Ext(kScanLeft)}, {"KEY_RIGHT", Ext(kScanRight)}, {"KEY_END", Ext(kScanEnd)},
    {"KEY_DOWN", Ext(kScanDown)}, {"KEY_NPAGE", Ext(kScanPgDn)}, {"KEY_IC", Ext(kScanIns)},
    {"KEY_DC", Ext(kScanDel)},
    {"KEY_BACKSPACE", Chr(kBackspace)},
    {"KEY_ENTER", Chr(kEnter)},
    // Some terminfo entries name the keypad's corner and centre keys; they are the keys
    // printed 7, 9, 5, 1 and 3, and the keypad types digits.
    {"KEY_A1", Chr('7')}, {"KEY_A3", Chr('9')}, {"KEY_B2", Chr('5')},
    {"KEY_C1", Chr('1')}, {"KEY_C3", Chr('3')},
    // Shift+Tab on the PC is the extended key 15.
    {"KEY_BTAB", Ext(15)},
}};

constexpr std::array<BoundSequence, 27> kBoundSequences = {{
    // The keypad in application mode: ESC O p .. ESC O y are the digits 0 .. 9.
    {"\033Op", Chr('0')}, {"\033Oq", Chr('1')}, {"\033Or", Chr('2')}, {"\033Os", Chr('3')},
    {"\033Ot", Chr('4')}, {"\033Ou", Chr('5')}, {"\033Ov", Chr('6')}, {"\033Ow", Chr('7')},
    {"\033Ox", Chr('8')}, {"\033Oy", Chr('9')},
    {"\033Ok", Chr('+')}, {"\033Om", Chr('-')}, {"\033Oj", Chr('*')}, {"\033Oo", Chr('/')},
    {"\033On", Chr('.')}, {"\033OX", Chr('=')}, {"\033OM", Chr(kEnter)},
    // Alt+digit: Esc and the digit arriving together.
    {"\0331", Ext(kScanF1)}, {"\0332", Ext(kScanF2)}, {"\0333", Ext(kScanF3)},
    {"\0334", Ext(kScanF4)}, {"\0335", Ext(kScanF5)}, {"\0336", Ext(kScanF6)},
    {"\0337", Ext(kScanF7)}, {"\0338", Ext(kScanF8)}, {"\0339", Ext(kScanF9)},
    {"\0330", Ext(kScanF10)},
}};

}  // namespace

std::optional<PcKey> DecodeNamedKey(std::string_view name) {
  for (const NamedKey& k : kNamedKeys)
    if (k.name == name) return k.key;
  return std::nullopt;
}

std::optional<PcKey> DecodeCharacter(char32_t cp) {
  switch (cp) {
    case 0: return std::nullopt;  // code 0 would read as the start of an extended key
    case 8:
    case 127: return Chr(kBackspace);
    case 10:
    case 13: return Chr(kEnter);
    case 9: return Chr(kTab);
    case 27: return Chr(kEsc);
    default: break;
  }
  // The program's own table: the C library's CP437 conversion turns 1-31 into control
  // codes and knows nothing of the glyphs.
  if (std::optional<std::uint8_t> ch = UnicodeToCp437(cp)) return Chr(*ch);
  return std::nullopt;
}

std::span<const BoundSequence> BoundSequences() { return kBoundSequences; }

std::optional<PcKey> DecodeSequence(std::string_view bytes) {
  for (const BoundSequence& s : kBoundSequences)
    if (s.bytes == bytes) return s.key;
  return std::nullopt;
}

}  // namespace korva
