#include "input/field_order.h"

#include <gtest/gtest.h>

#include "job/program_state.h"

namespace korva {
namespace {

TEST(NextFieldTest, UpDownAndEnterWrapAtBothEndsOtherKeysStay) {
  struct Case {
    int current;
    int count;
    Key key;
    int next;
  };
  const Case cases[] = {
      {1, 3, KeyUp, 3},    {2, 3, KeyUp, 1},     {3, 3, KeyDown, 1}, {1, 3, KeyDown, 2},
      {3, 3, KeyEnter, 1}, {1, 2, KeyUp, 2},     {2, 2, KeyEnter, 1}, {5, 8, KeyLeft, 5},
      {4, 7, KeyEsc, 4},   {2, 3, Key::Char('H'), 2},  // not the arrow of its code
  };
  for (const Case& c : cases) EXPECT_EQ(NextField(c.current, c.count, c.key), c.next) << c.current << " " << c.key.Code();
}

}  // namespace
}  // namespace korva
