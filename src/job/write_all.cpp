/*
 * Repeats write(2), moving past the bytes taken each time, until nothing is left or a write fails;
 * a length of 0 writes nothing.
 */
#include "job/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace korva {

int WriteAll(int fd, const void* data, std::size_t length) {
  const auto* bytes = static_cast<const char*>(data);
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // Without this, a write taking nothing could loop forever.
    if (written == 0) return EIO;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace korva
