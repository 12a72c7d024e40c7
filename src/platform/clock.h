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

// A clock that always answers the same date (tests).
class FixedClock : public Clock {
 public:
  explicit FixedClock(CalendarDate date) : date_(date) {}
  CalendarDate Today() override { return date_; }

 private:
  CalendarDate date_;
};

}  // namespace korva
