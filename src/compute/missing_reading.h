#pragma once
// A dial reading that could not be taken, filled in from the other three of its dial by
// the rule every sound dial obeys: top + bottom = left + right. Exact on the typed texts.
#include <array>
#include <cstddef>
#include <string>

namespace korva {

struct FilledReading {
  enum class Outcome { kFilled, kNotANumber, kTooLong } outcome = Outcome::kFilled;
  std::string text;          // the exact decimal (kFilled, kTooLong)
  std::size_t position = 0;  // kNotANumber: the first of the other three that is not a number
};

// The reading at `missing` (0 top, 1 right, 2 bottom, 3 left) of a dial whose texts are
// given in that order; an empty text counts as 0, as the checks count it. The text must
// fit a box of `width` characters: a reading is never rounded.
FilledReading FillMissingReading(const std::array<std::string, 4>& dial, std::size_t missing, std::size_t width);

}  // namespace korva
