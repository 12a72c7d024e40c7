#pragma once
// The platform objects the program runs on, set once by main() or by a test.
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/printer_port.h"

namespace korva {

struct Platform {
  Console* console = nullptr;
  Clock* clock = nullptr;
  PrinterPort* printer = nullptr;
};

Platform& ThePlatform();

}  // namespace korva
