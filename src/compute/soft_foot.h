#pragma once
// The soft-foot check: the dial reading taken at each foot of the moveable machine as its
// bolt is loosened. A foot whose reading exceeds the limit does not sit flat; it is shimmed
// by the amount of its reading. The decisions are exact on what was typed.
#include <array>
#include <string>

#include "job/typed_number.h"

namespace korva {

// The limit is the job units' (UnitsTable::softFootLimit: 2 mils, 0.06 mm); a reading of
// exactly the limit is a sound foot.

// The feet by Foot (job/job.h), as the window, the history and the printed page name them.
inline constexpr std::array<const char*, 4> kFootNames = {"Front Left", "Front Right", "Rear Left", "Rear Right"};

enum class FootVerdict { kNotRead, kNotANumber, kSound, kSoft };

struct SoftFootCheck {
  std::array<FootVerdict, 4> verdict{};  // by Foot (job/job.h)
  std::array<Decimal, 4> amount{};       // the reading's size: what a soft foot is shimmed by
  int worst = -1;  // the foot of the largest reading above 0, the first of equals; -1 for none
};

// An empty text is a foot not read; a text that is not wholly one number is refused.
SoftFootCheck CheckSoftFoot(const std::array<TypedNumber, 4>& readings, const Decimal& limit);

// An amount in mils with two decimals, no blanks before it: "3.00".
std::string SoftFootAmount(const Decimal& amount);

// The check on one line, the feet read only, for the history: "Rear Left 3 SOFT FOOT
// (shim 3.00), Rear Right 1.5; worst Rear Left"; empty when no foot was read.
std::string SoftFootSummary(const std::array<TypedNumber, 4>& readings, const Decimal& limit);

}  // namespace korva
