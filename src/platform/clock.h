/*
 * Puts the current date behind an interface, so that a clock other than the system's can supply
 * it.
 */
#pragma once
#include <string>

namespace korva {

struct CalendarDate {
  int year = 1990;
  int month = 1;
  int day = 1;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CalendarDate Today() = 0;
};

// The system's local date.
class SystemClock : public Clock {
 public:
  CalendarDate Today() override;
};

}  // namespace korva
