#include "input/key_codes.h"

#include "job/program_state.h"

namespace korva {

namespace {

struct KeyCodeTable {
  KeyCode enter, esc, backspace, up, down, left, right;
  KeyCode f1, f2, f3, f4, f5, f6, f7, f8, f9, f10;
  KeyCode home, end, pgUp, pgDn;
};

KeyCodeTable& Table() { return ProgramPart<KeyCodeTable>(); }

KeyCode Code(int c) { return KeyCode(1, static_cast<char>(c)); }

}  // namespace

const KeyCode &KeyEnter = Table().enter, &KeyEsc = Table().esc, &KeyBackspace = Table().backspace,
              &KeyUp = Table().up, &KeyDown = Table().down, &KeyLeft = Table().left, &KeyRight = Table().right;
const KeyCode &KeyF1 = Table().f1, &KeyF2 = Table().f2, &KeyF3 = Table().f3, &KeyF4 = Table().f4,
              &KeyF5 = Table().f5, &KeyF6 = Table().f6, &KeyF7 = Table().f7, &KeyF8 = Table().f8,
              &KeyF9 = Table().f9, &KeyF10 = Table().f10;
const KeyCode &KeyHome = Table().home, &KeyEnd = Table().end, &KeyPgUp = Table().pgUp, &KeyPgDn = Table().pgDn;

void InitKeyCodes() {
  KeyCodeTable& t = Table();
  t.enter = Code(13);
  t.esc = Code(27);
  t.backspace = Code(8);
  // Extended keys are named by their scan-code character alone.
  t.up = Code(72);     // "H"
  t.down = Code(80);   // "P"
  t.left = Code(75);   // "K"
  t.right = Code(77);  // "M"
  t.f1 = Code(59);
  t.f2 = Code(60);
  t.f3 = Code(61);
  t.f4 = Code(62);
  t.f5 = Code(63);
  t.f6 = Code(64);
  t.f7 = Code(65);
  t.f8 = Code(66);
  t.f9 = Code(67);
  t.f10 = Code(68);
  t.home = Code(71);
  t.end = Code(79);
  t.pgUp = Code(73);
  t.pgDn = Code(81);
}

int KeyInSet(const std::string& key, const std::string& set) {
  if (key.size() != 1) return 0;
  for (char c : set) {
    if (c == key[0]) return 1;
  }
  return 0;
}

}  // namespace korva
