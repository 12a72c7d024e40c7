#include "input/field_order.h"

namespace korva {

int NextField(int current, int count, Key key) {
  if (key == KeyUp) return current == 1 ? count : current - 1;
  if ((KeyDown | KeyEnter).Has(key)) return current == count ? 1 : current + 1;
  return current;
}

void EditFieldsUntilEsc(int count, const std::function<Key(int current)>& editField, const NextFieldRule& next) {
  int current = 1;
  for (;;) {
    const Key key = editField(current);
    if (key == KeyEsc) return;
    current = next(current, count, key);
  }
}

}  // namespace korva
