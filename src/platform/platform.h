#pragma once
// The terminal and the clock the program runs on, set once by main() or by a test.
#include "platform/clock.h"
#include "platform/console.h"

namespace korva {

struct Platform {
  Console* console = nullptr;
  Clock* clock = nullptr;
};

Platform& ThePlatform();

}  // namespace korva
