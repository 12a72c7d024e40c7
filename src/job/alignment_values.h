#pragma once
// What the alignment computation takes and what it gives, as values: the computation
// (compute/compute_alignment.h) reads nothing else and changes nothing else.
// All in the job's units (job/units.h): distances in inches, readings, sag, offsets and
// moves in mils, slopes in inches per inch; or all in mm, slopes in mm/mm. The names of
// the lines' members say inches, the units of the first jobs.
#include <array>

#include "job/decimal.h"
#include "job/result_value.h"

namespace korva {

enum Shaft { stationary = 0, moveable = 1 };
enum DialPosition { top = 0, right = 1, bottom = 2, left = 3 };

template <typename T>
using DialTable = std::array<std::array<T, 4>, 2>;  // [Shaft][DialPosition]

// What the user knows of the alignment wanted. Job records and files keep it as its
// number (0, 1, 2); CriterionOf reads that number, any other number counting as kNone.
enum class Criterion { kNone = 0, kDesiredReadings = 1, kGrowthAndSag = 2 };
Criterion CriterionOf(int number);

// The exact numbers of what was typed.
struct AlignmentInputs {
  Criterion criterion = Criterion::kNone;
  Decimal d1CouplingSpan;
  Decimal d2HubToFrontFoot;
  Decimal d3FootToFoot;
  DialTable<Decimal> actualReading{};
  DialTable<Decimal> desiredReading{};  // under kGrowthAndSag they take no part
  Decimal bracketSag;
  Decimal frontFootOffset;  // only under kGrowthAndSag
  Decimal rearFootOffset;
  // Reading units per distance unit: a move over a distance, divided by this, is a slope
  // (1000 mils per inch; 1 in a millimetre job).
  int readingsPerDistance = 1000;
};

// What a plane's verdict is decided against: the number fields' values, taken as the
// decimals they hold.
struct Tolerances {
  double offset = 0;        // mils, or mm
  double angular = 0;       // mils per inch, or mm per 100 mm
  int angularDivisor = 1000;  // angular / this is a slope: 1000, or 100 for mm per 100 mm
};

// A straight line along the shafts: x in inches from the stationary dial's plane, values
// in mils, as nearest doubles of the exact line (for drawing).
struct CentreLine {
  double at0 = 0;
  double perInch = 0;
};

struct PlaneResults {
  ResultValue frontFootMove;
  ResultValue rearFootMove;
  ResultValue shaftEndOffset;
  ResultValue slope;
  // The moveable shaft's centre line as the dials read it and where it is to be, in the
  // plane's own sense (Up = (+), Right = (+)) relative to the stationary centre line: each
  // move takes the measured line to the target at its foot. hasTarget: the target is off
  // zero (desired readings or foot offsets were given).
  CentreLine measured;
  CentreLine target;
  bool hasTarget = false;
};

struct AlignmentResults {
  PlaneResults vertical;
  PlaneResults horizontal;
};

}  // namespace korva
