#include "printer/escp_page.h"

#include <string>

namespace korva {

std::vector<std::uint8_t> EscpPageBytes(const TextPage& page) {
  std::string bytes = "\x1B@\r\n\x1Bt\x01\r\n";
  for (const std::string& line : page) bytes.append(line).append("\r\n");
  bytes += "\x0C\r\n";
  return {bytes.begin(), bytes.end()};
}

}  // namespace korva
