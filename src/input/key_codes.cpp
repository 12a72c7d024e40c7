#include "input/key_codes.h"

namespace korva {

KeyCode KeyEnter, KeyEsc, KeyBackspace, KeyUp, KeyDown, KeyLeft, KeyRight;
KeyCode KeyF1, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10;
KeyCode KeyHome, KeyEnd, KeyPgUp, KeyPgDn;

namespace {

KeyCode Code(int c) { return KeyCode(1, static_cast<char>(c)); }

}  // namespace

void InitKeyCodes() {
  KeyEnter = Code(13);
  KeyEsc = Code(27);
  KeyBackspace = Code(8);
  // Extended keys are named by their scan-code character alone.
  KeyUp = Code(72);     // "H"
  KeyDown = Code(80);   // "P"
  KeyLeft = Code(75);   // "K"
  KeyRight = Code(77);  // "M"
  KeyF1 = Code(59);
  KeyF2 = Code(60);
  KeyF3 = Code(61);
  KeyF4 = Code(62);
  KeyF5 = Code(63);
  KeyF6 = Code(64);
  KeyF7 = Code(65);
  KeyF8 = Code(66);
  KeyF9 = Code(67);
  KeyF10 = Code(68);
  KeyHome = Code(71);
  KeyEnd = Code(79);
  KeyPgUp = Code(73);
  KeyPgDn = Code(81);
}

void ResetKeyCodes() {
  for (KeyCode* code : {&KeyEnter, &KeyEsc, &KeyBackspace, &KeyUp, &KeyDown, &KeyLeft, &KeyRight, &KeyF1,
                        &KeyF2, &KeyF3, &KeyF4, &KeyF5, &KeyF6, &KeyF7, &KeyF8, &KeyF9, &KeyF10, &KeyHome,
                        &KeyEnd, &KeyPgUp, &KeyPgDn}) {
    code->clear();
  }
}

int KeyInSet(const std::string& key, const std::string& set) {
  if (key.size() != 1) return 0;
  for (char c : set) {
    if (c == key[0]) return 1;
  }
  return 0;
}

}  // namespace korva
