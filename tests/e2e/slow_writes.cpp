// LD_PRELOAD into korva by the end-to-end tests: every write() to a regular file takes at
// most KORVA_SLOW_WRITE_BYTES bytes (64) and first sleeps KORVA_SLOW_WRITE_MICROSECONDS
// (2000), so that a print is written in many short writes, slowly enough for a test to
// kill the program at chosen points of it. Short writes are what write() may give anyway.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

long Setting(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtol(text, nullptr, 10);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t length) {
  static const auto real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  static const long bytes = Setting("KORVA_SLOW_WRITE_BYTES", 64);
  static const long microseconds = Setting("KORVA_SLOW_WRITE_MICROSECONDS", 2000);
  struct stat info {};
  if (length > 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const timespec pause{microseconds / 1000000, (microseconds % 1000000) * 1000};
    nanosleep(&pause, nullptr);
    if (bytes > 0 && length > static_cast<size_t>(bytes)) length = static_cast<size_t>(bytes);
  }
  return real(fd, data, length);
}
