#include "input/key_codes.h"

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

bool KeyInSet(std::string_view key, std::string_view set) {
  return key.size() == 1 && set.find(key[0]) != std::string_view::npos;
}

}  // namespace korva
