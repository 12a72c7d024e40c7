#include "forms/field_order.h"

namespace korva {

int NextField(int current, int count, const KeyCode& key) {
  if (key == KeyUp) return current == 1 ? count : current - 1;
  if (KeyInSet(key, KeyDown + KeyEnter) == 1) return current == count ? 1 : current + 1;
  return current;
}

}  // namespace korva
