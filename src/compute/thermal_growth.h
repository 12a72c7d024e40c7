#pragma once
// Thermal growth of a machine's shaft between cold and running, and the cold offsets of
// the moveable machine's feet that make up for it. Exact on the typed decimals.
#include <cstddef>
#include <string>

#include "job/result_value.h"

namespace korva {

// One machine as typed: the height of the shaft centre above the base (distance unit),
// the coefficient (millionths per distance unit per degree), the ambient and running
// casing temperatures.
struct MachineHeat {
  std::string height;
  std::string coefficient;
  std::string ambient;
  std::string running;
};

enum class HeatState {
  kNone,        // nothing typed: the machine is taken to stay as it is (no growth)
  kIncomplete,  // some of the four figures typed, not all
  kNotANumber,  // a figure that is not wholly one number
  kGrowth,
};

struct MachineGrowth {
  HeatState state = HeatState::kNone;
  ResultValue growth;  // in the reading unit; 0 unless kGrowth
};

// coefficient x height x (running - ambient) / divisor (UnitsTable::thermalGrowthDivisor).
MachineGrowth GrowthOf(const MachineHeat& heat, int divisor);

// The cold offset of a moveable foot: how much higher than the stationary shaft line it
// must sit cold, the stationary machine's growth less the moveable machine's there.
ResultValue ColdOffset(const ResultValue& stationaryGrowth, const ResultValue& moveableGrowth);

// The text a field of `width` characters takes for a value: the exact decimal when it fits
// (no sign for a positive value), else rounded half away from zero to the most decimals
// that fit; `fits` is false when not even the whole number does.
struct FieldFigure {
  std::string text;
  bool rounded = false;
  bool fits = true;
};
FieldFigure FieldFigureOf(const ResultValue& value, std::size_t width);

// The exact decimal of a value, with a sign for a positive one too ("+14.16", "-4.425", "0").
std::string SignedExact(const ResultValue& value);

}  // namespace korva
