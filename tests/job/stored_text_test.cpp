#include <gtest/gtest.h>

#include <string>

#include "job/cp437.h"

namespace korva {
namespace {

// A text read back from a file reaches the exports as valid UTF-8 without controls.
TEST(StoredText, ValidUtf8StaysOtherBytesAreCp437ControlsGoAndItIsCut) {
  const struct {
    std::string stored;
    std::size_t maxChars;
    std::string expected;
  } cases[] = {
      {"Pump \xc3\xb6 7", 40, "Pump \xc3\xb6 7"},                  // UTF-8 as it is
      {"a\x94\x9b" "b", 40, "a\xc3\xb6\xc2\xa2" "b"},             // 0x94 0x9b: code page 437 ö ¢
      {"a\xc2\x9b" "31m\xc2\x85z", 40, "a31mz"},                  // U+009B, U+0085 dropped
      {"a\x1b[2J\x7f\tb", 40, "a[2Jb"},                           // C0 and DEL dropped
      {"\xc0\xaf|\xed\xa0\x80|\xf4\x90\x80\x80", 40,               // overlong, surrogate, > U+10FFFF
       "\xe2\x94\x94\xc2\xbb|\xcf\x86\xc3\xa1\xc3\x87|\xe2\x8c\xa0\xc3\x89\xc3\x87\xc3\x87"},
      {"\xe2\x82", 40, "\xce\x93\xc3\xa9"},                       // a character cut short
      {"\xc3\xb6\xc3\xb6\xc3\xb6", 2, "\xc3\xb6\xc3\xb6"},         // cut by characters
      {std::string(10'000'000, 'D'), 256, std::string(256, 'D')},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredTextToUtf8(c.stored, c.maxChars), c.expected) << c.stored.substr(0, 20);
}

}  // namespace
}  // namespace korva
