#include "input/key_codes.h"

#include "job/program_state.h"

namespace korva {

KeyCode KeyCodeOf(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Key: return KeyCode(1, static_cast<char>(e.ch));
    // Extended keys are named by their scan-code character alone.
    case InputEvent::Kind::Extended: return KeyCode(1, static_cast<char>(e.scan));
    case InputEvent::Kind::Mouse: break;
  }
  return {};
}

namespace {

struct KeyCodeTable {
  KeyCode enter, esc, backspace, up, down, left, right;
  KeyCode f1, f2, f3, f4, f5, f6, f7, f8, f9, f10;
  KeyCode home, end, pgUp, pgDn;
};

KeyCodeTable& Table() { return ProgramPart<KeyCodeTable>(); }

KeyCode Chr(std::uint8_t ch) { return KeyCodeOf(InputEvent::Key(ch)); }
KeyCode Ext(std::uint8_t scan) { return KeyCodeOf(InputEvent::Extended(scan)); }

}  // namespace

const KeyCode &KeyEnter = Table().enter, &KeyEsc = Table().esc, &KeyBackspace = Table().backspace,
              &KeyUp = Table().up, &KeyDown = Table().down, &KeyLeft = Table().left, &KeyRight = Table().right;
const KeyCode &KeyF1 = Table().f1, &KeyF2 = Table().f2, &KeyF3 = Table().f3, &KeyF4 = Table().f4,
              &KeyF5 = Table().f5, &KeyF6 = Table().f6, &KeyF7 = Table().f7, &KeyF8 = Table().f8,
              &KeyF9 = Table().f9, &KeyF10 = Table().f10;
const KeyCode &KeyHome = Table().home, &KeyEnd = Table().end, &KeyPgUp = Table().pgUp, &KeyPgDn = Table().pgDn;

void InitKeyCodes() {
  KeyCodeTable& t = Table();
  t.enter = Chr(kKeyEnter);
  t.esc = Chr(kKeyEsc);
  t.backspace = Chr(kKeyBackspace);
  t.up = Ext(kScanUp);        // "H"
  t.down = Ext(kScanDown);    // "P"
  t.left = Ext(kScanLeft);    // "K"
  t.right = Ext(kScanRight);  // "M"
  t.f1 = Ext(kScanF1);
  t.f2 = Ext(kScanF2);
  t.f3 = Ext(kScanF3);
  t.f4 = Ext(kScanF4);
  t.f5 = Ext(kScanF5);
  t.f6 = Ext(kScanF6);
  t.f7 = Ext(kScanF7);
  t.f8 = Ext(kScanF8);
  t.f9 = Ext(kScanF9);
  t.f10 = Ext(kScanF10);
  t.home = Ext(kScanHome);
  t.end = Ext(kScanEnd);
  t.pgUp = Ext(kScanPgUp);
  t.pgDn = Ext(kScanPgDn);
}

int KeyInSet(const std::string& key, const std::string& set) {
  if (key.size() != 1) return 0;
  for (char c : set) {
    if (c == key[0]) return 1;
  }
  return 0;
}

}  // namespace korva
