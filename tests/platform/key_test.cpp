#include "platform/key.h"

#include <gtest/gtest.h>

namespace korva::test {
namespace {

// Constants: right at compile time, so before anything has run; an ordinary key and the
// extended key of the same code (Up is scan 72, 'H') are two keys.
static_assert(KeyUp.ScanCode() == kScanUp && KeyDown.ScanCode() == kScanDown && KeyF10.ScanCode() == kScanF10);
static_assert(KeyEnter.Char() == '\r' && KeyEsc.Char() == '\x1b' && KeyBackspace.Char() == '\b');
static_assert(Key::Char('H') != KeyUp && Key::Char('H').ScanCode() == 0 && KeyUp.Char() == 0);
static_assert((KeyUp | KeyDown | KeyEnter | KeyEsc).Has(KeyEsc));

TEST(KeyTest, EachKeyIsOneValueOfItsKind) {
  const Key a = Key::Char('a');
  EXPECT_TRUE(a.IsChar());
  EXPECT_FALSE(a.IsExtended());
  EXPECT_EQ(a.Char(), 'a');
  EXPECT_TRUE(KeyF1.IsExtended());
  EXPECT_EQ(KeyF1, Key::Scan(kScanF1));
  EXPECT_TRUE(Key().IsNone());
  EXPECT_FALSE(Key().IsChar() || Key().IsExtended());
  EXPECT_EQ(Key::Char(255).Char(), 255);
  EXPECT_EQ(Key::Scan(kScanOtherKey).ScanCode(), kScanOtherKey);
}

TEST(KeyTest, AKeySetHoldsExactlyItsKeys) {
  struct Case {
    Key key;
    KeySet set;
    bool in;
  };
  const Case cases[] = {
      {KeyUp, KeyUp | KeyDown | KeyEnter | KeyEsc, true},
      {KeyEnter, KeyDown | KeyEnter, true},
      {Key::Char('H'), KeyUp | KeyDown, false},  // the letter is not the arrow of its code
      {Key::Char('h'), KeyUp | KeyDown, false},
      {KeyUp, KeySet(), false},
      {Key(), KeyUp | KeyDown, false},  // no key is in no set
      {Key(), KeySet(), false},
      {KeyEsc, KeyEsc, true},
      {Key::Scan(kScanOtherKey), KeyEsc | Key::Scan(kScanOtherKey), true},
      {Key::Char(255), KeySet(Key::Char(255)), true},
      {Key::Scan(0), KeySet(Key::Char(255)), false},  // the edge of the two halves
  };
  for (const Case& c : cases) EXPECT_EQ(c.set.Has(c.key), c.in) << c.key.Code();
  EXPECT_EQ(KeyUp | KeyDown, KeyDown | KeyUp);
}

}  // namespace
}  // namespace korva::test
