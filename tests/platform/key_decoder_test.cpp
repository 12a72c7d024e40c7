#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace korva {
namespace {

constexpr PcKey Ext(std::uint8_t scan) { return PcKey{true, scan}; }
constexpr PcKey Chr(std::uint8_t ch) { return PcKey{false, ch}; }

std::string Show(std::optional<PcKey> k) {
  if (!k) return "refused";
  return (k->extended ? "scan " : "char ") + std::to_string(k->code);
}

TEST(KeyDecoder, NamedKeysGiveThePcForm) {
  struct Case {
    const char* name;
    std::optional<PcKey> key;
  };
  const Case cases[] = {
      {"KEY_F(1)", Ext(59)},  {"KEY_F(2)", Ext(60)},  {"KEY_F(5)", Ext(63)},
      {"KEY_F(7)", Ext(65)},  {"KEY_F(10)", Ext(68)}, {"KEY_F(11)", Ext(133)},
      {"KEY_F(12)", Ext(134)}, {"KEY_HOME", Ext(71)}, {"KEY_UP", Ext(72)},
      {"KEY_PPAGE", Ext(73)}, {"KEY_LEFT", Ext(75)},  {"KEY_RIGHT", Ext(77)},
      {"KEY_END", Ext(79)},   {"KEY_DOWN", Ext(80)},  {"KEY_NPAGE", Ext(81)},
      {"KEY_IC", Ext(82)},    {"KEY_DC", Ext(83)},
      {"KEY_BACKSPACE", Chr(8)}, {"KEY_ENTER", Chr(13)},
      {"KEY_B2", Chr('5')},   {"KEY_A1", Chr('7')},
      // Keys the program has no use for are refused, not mistaken for others.
      {"KEY_F(13)", std::nullopt}, {"KEY_F(1", std::nullopt}, {"kUP5", std::nullopt},
      {"KEY_MOUSE", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(DecodeNamedKey(c.name)), Show(c.key)) << c.name;
}

TEST(KeyDecoder, TypedCharactersBecomeCp437) {
  struct Case {
    char32_t cp;
    const char* typed;  // as UTF-8, for the message
    std::optional<PcKey> key;
  };
  const Case cases[] = {
      {U'A', "A", Chr('A')},
      {U'~', "~", Chr('~')},
      {U'é', "é", Chr(130)},
      {U'Ä', "Ä", Chr(142)},
      {U'ñ', "ñ", Chr(164)},
      {U'½', "½", Chr(171)},
      {U'°', "°", Chr(248)},
      {U'±', "±", Chr(241)},
      {U'│', "│", Chr(179)},
      {U'█', "█", Chr(219)},
      {U'\u00A0', "no-break space", Chr(255)},
      // The keys with fixed codes, whatever the terminal sends for them.
      {127, "DEL", Chr(8)},
      {8, "BS", Chr(8)},
      {10, "LF", Chr(13)},
      {13, "CR", Chr(13)},
      {9, "Tab", Chr(9)},
      {27, "Esc", Chr(27)},
      {1, "Ctrl+A", Chr(1)},
      // Characters code page 437 lacks are refused like any refused key.
      {U'€', "€", std::nullopt},
      {U'ő', "ő", std::nullopt},
      {U'\u0085', "C1 control", std::nullopt},
      {U'😀', "emoji", std::nullopt},
      {0, "NUL", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(DecodeCharacter(c.cp)), Show(c.key)) << c.typed;
}

TEST(KeyDecoder, BoundSequencesTypeTheKeypadAndAltDigitsAsFunctionKeys) {
  struct Case {
    const char* bytes;
    std::optional<PcKey> key;
  };
  const Case cases[] = {
      {"\033Op", Chr('0')}, {"\033Oq", Chr('1')}, {"\033Ou", Chr('5')}, {"\033Oy", Chr('9')},
      {"\033Ok", Chr('+')}, {"\033Om", Chr('-')}, {"\033Oj", Chr('*')}, {"\033Oo", Chr('/')},
      {"\033On", Chr('.')}, {"\033OM", Chr(13)},
      {"\0331", Ext(59)}, {"\0335", Ext(63)}, {"\0339", Ext(67)}, {"\0330", Ext(68)},
      {"\033OP", std::nullopt},  // F1 is terminfo's, not ours
      {"1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(DecodeSequence(c.bytes)), Show(c.key)) << c.bytes + 1;
}

TEST(KeyDecoder, BoundSequencesAreDistinctEscapeSequences) {
  const auto bound = BoundSequences();
  for (std::size_t i = 0; i < bound.size(); ++i) {
    EXPECT_GE(bound[i].bytes.size(), 2u);
    EXPECT_EQ(bound[i].bytes[0], '\033');
    for (std::size_t j = i + 1; j < bound.size(); ++j) EXPECT_NE(bound[i].bytes, bound[j].bytes);
  }
}

}  // namespace
}  // namespace korva
