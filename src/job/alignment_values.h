#pragma once
// What the alignment computation takes and what it gives, as values: the computation
// (compute/compute_alignment.h) reads nothing else and changes nothing else.
// All in the job's units (job/units.h): distances in inches, readings, sag, offsets and
// moves in mils, slopes in inches per inch; or all in mm, slopes in mm per 100 mm. The
// names of the lines' members say inches, the units of the first jobs.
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

// What the slope row shows for an angularity of 1 (a move over a distance, reading units
// per distance unit), as the fraction numerator / denominator: 1/1000 in an inch job (mils
// per inch to in/in), 100 in a millimetre job (mm per mm to mm per 100 mm).
struct SlopeScale {
  int numerator = 1;
  int denominator = 1000;
};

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
  SlopeScale slopeScale;
  // Rim and face: the first dial of the tables is the rim dial, the second the face dial
  // on the diameter faceDiameter; distances count from the rim dial's plane, which is the
  // coupling centre too (d1CouplingSpan is then 0).
  bool rimFace = false;
  Decimal faceDiameter;
  // With a second FACE dial 180 degrees from the first (secondFace), the face reading at
  // each position is (FACE - second) / 2, which cancels the shaft's axial float.
  bool secondFace = false;
  std::array<Decimal, 4> secondFaceReading{};
};

// What a plane's verdict is decided against: the decimals the tolerances' number fields
// hold.
struct Tolerances {
  Decimal offset;           // mils, or mm
  Decimal angular;          // mils per inch, or mm per 100 mm
  int angularDivisor = 1000;  // angular / this is a slope: 1000 (mil/in to in/in), or 1
};

// A straight line along the shafts: x in inches from the stationary dial's plane, values
// in mils, as nearest doubles of the exact line (for drawing).
struct CentreLine {
  double at0 = 0;
  double perInch = 0;
  friend bool operator==(const CentreLine&, const CentreLine&) = default;
};

// A plane's correction is one line along the shafts (x from the stationary dial's plane):
// the moves are its values at the moveable feet (D1 + D2, D1 + D2 + D3), the offset its
// value at the coupling centre (D1 / 2) and the slope its angularity in the slope row's
// unit (SlopeScale). All carry the correction's sign.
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
  friend bool operator==(const PlaneResults&, const PlaneResults&) = default;
};

struct AlignmentResults {
  PlaneResults vertical;
  PlaneResults horizontal;
  friend bool operator==(const AlignmentResults&, const AlignmentResults&) = default;
};

}  // namespace korva
