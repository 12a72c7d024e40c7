#pragma once
// Writing a whole buffer to a file descriptor, the one way the program does it where a
// short write must not lose the rest: the terminal's reset bytes in a signal handler, a
// child's answer to its parent, a PDF's bytes.
#include <cstddef>

namespace korva {

// Writes all of data to fd, again after a signal interrupts a write. Calls only write(2),
// so that a signal handler and a child after fork may use it. Returns 0, or the errno of
// the write that failed (EIO for a write that took nothing).
int WriteAll(int fd, const void* data, std::size_t length);

}  // namespace korva
