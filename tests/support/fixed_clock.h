#pragma once
// A clock that always answers the same date.
#include "platform/clock.h"

namespace korva {

class FixedClock : public Clock {
 public:
  explicit FixedClock(CalendarDate date) : date_(date) {}
  CalendarDate Today() override { return date_; }

 private:
  CalendarDate date_;
};

}  // namespace korva
