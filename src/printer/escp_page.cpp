#include "printer/escp_page.h"

#include <string_view>

namespace korva {

std::vector<std::uint8_t> EscpPageBytes(const TextPage& page) {
  std::vector<std::uint8_t> bytes;
  const auto add = [&bytes](std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); };
  add("\x1B@\r\n");
  add("\x1Bt\x01\r\n");
  for (const std::string& line : page) {
    add(line);
    add("\r\n");
  }
  add("\x0C\r\n");
  return bytes;
}

}  // namespace korva
