#include <cstdio>

int main() {
  std::puts("korva: the screens are not built yet");
  return 1;
}
