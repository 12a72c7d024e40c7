#pragma once
// A model of the two machines on the bench: a known geometry in, the readings each dial
// would show out, so that a test can check that the computation gives the geometry back.
//
// The conventions, as the computation takes them:
// - x runs along the shafts from the STAT dial's plane (x = 0) to the MOVE dial's (x = D1);
//   the moveable machine's front feet stand at D1 + D2, its rear feet at D1 + D2 + D3.
// - The STAT dial is clamped on the moveable shaft and reads the stationary shaft's rim at
//   x = 0; the MOVE dial is clamped on the stationary shaft and reads the moveable shaft's
//   rim at x = D1.
// - Each dial is zeroed at the top; a reading is positive when the plunger goes in.
//   "Right" is the same side for both dials: the side to which a positive horizontal move
//   goes (Right = (+)); up is the side a positive vertical move goes (Up = (+), add shims).
// - The bracket sag is typed as the size of the total indicator sag, twice the droop of a
//   dial's tip: positive. A sag check on a rigid bar, zeroed at the top, reads its minus at
//   the bottom.
// - A foot offset is how much higher than the stationary shaft's line the moveable foot is
//   to sit when cold: the stationary machine's thermal rise less the moveable machine's
//   at that foot.
#include <gmpxx.h>

#include <array>
#include <string>

#include "job/alignment_values.h"

namespace korva::test {

// The moveable shaft's centre line in one plane, relative to the stationary one, as it
// stands cold: its value at the coupling centre (x = D1 / 2) and its angle (reading units
// per distance unit), in the plane's sense (Up = (+), Right = (+)).
struct RigPlane {
  mpq_class offset;
  mpq_class angle;
};

struct Rig {
  mpq_class d1, d2, d3;
  RigPlane vertical, horizontal;
  mpq_class droop;              // how far each dial's tip hangs down from its bracket
  mpq_class stationaryRise;     // the stationary shaft's thermal rise, hot
  mpq_class frontRise, rearRise;  // the moveable machine's, at its front and rear feet
};

// The eight readings ([Shaft][DialPosition]: STAT, MOVE; top, right, bottom, left).
DialTable<mpq_class> RigReadings(const Rig& rig);

// What a user types for this rig, in a job of the given slope scale, under the growth and
// sag criterion: the readings, the distances, the total indicator sag and the two foot
// offsets, as decimal texts. Every value must be a finite decimal.
AlignmentInputs RigInputs(const Rig& rig, SlopeScale scale);

// What the computation must find: the moves that bring the hot shafts into one line, and
// that correction's offset at the coupling centre and its angle.
struct RigCorrection {
  mpq_class frontMove, rearMove;
  mpq_class offset, angularity;  // angularity: reading units per distance unit
};
RigCorrection RigExpected(const Rig& rig, bool vertical);

// Rim and face, on a rig whose d1 is 0: one bracket clamped on the stationary shaft at
// x = 0 carries the RIM dial, reading the moveable hub's rim there as the MOVE dial reads
// it (the droop included), and the FACE dial, whose plunger points along the shafts at the
// moveable hub's face and whose tip traces a circle of faceDiameter. The face stands
// square to the moveable shaft, so where the tip touches it its gap shrinks by the
// shaft's angle times the tip's distance from the centre in that direction; the droop of
// the face dial's tip moves it along the face and changes no gap.
// Readings [dial][DialPosition]: RIM, FACE.
DialTable<mpq_class> RimFaceRigReadings(const Rig& rig, const mpq_class& faceDiameter);
AlignmentInputs RimFaceRigInputs(const Rig& rig, const mpq_class& faceDiameter, SlopeScale scale);

// The same rig with end float and a second FACE dial on the bracket 180 degrees from the
// first, on the same circle. Before the readings at position p the moveable shaft has
// slid along its axis by endFloat[p] towards the stationary machine: that narrows the gap
// under both tips alike, so both face dials read it, + (plunger in), less the float at
// Top where they were zeroed. With the FACE dial at p the second dial's tip is at the
// opposite side, where the shaft's angle opens the gap as much as it narrows it under the
// first: secondFace[p] = float - tilt, FACE[p] = float + tilt.
struct RimFaceRigDials {
  DialTable<mpq_class> readings;  // RIM, FACE
  std::array<mpq_class, 4> secondFace;
};
RimFaceRigDials RimFaceRigReadingsWithFloat(const Rig& rig, const mpq_class& faceDiameter,
                                            const std::array<mpq_class, 4>& endFloat);
// Inputs of those readings: with the second dial's or without it (the float then uncancelled).
AlignmentInputs RimFaceRigFloatInputs(const Rig& rig, const mpq_class& faceDiameter, SlopeScale scale,
                                      const std::array<mpq_class, 4>& endFloat, bool secondDial);

// A rational as a decimal text ("-2.35"); "" when it is no finite decimal.
std::string DecimalText(const mpq_class& value);

}  // namespace korva::test
