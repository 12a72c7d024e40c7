#include "compute/compute_alignment.h"

#include <cmath>

#include "compute/exact_number.h"
#include "compute/misalignment.h"
#include "job/fault.h"

namespace korva {

namespace {

mpq_class Input(const Decimal& decimal) {
  if (!WithinExactReach(decimal)) throw ProgramFault(kFaultOverflow);
  return ExactOf(decimal);
}

ResultValue Result(const mpq_class& value) {
  ResultValue result = ResultOf(value);
  if (!std::isfinite(result.value)) throw ProgramFault(kFaultOverflow);  // beyond the double range
  return result;
}

// The line through (x0, v0) and (x1, v1), exactly; flat when the two x coincide.
struct ExactLine {
  mpq_class at0;
  mpq_class perInch;
};

ExactLine Through(const mpq_class& x0, const mpq_class& v0, const mpq_class& x1, const mpq_class& v1) {
  ExactLine line;
  if (x1 > x0) line.perInch = (v1 - v0) / (x1 - x0);
  line.at0 = v0 - line.perInch * x0;
  return line;
}

CentreLine Drawn(const ExactLine& line) { return {NearestDouble(line.at0), NearestDouble(line.perInch)}; }

void SetLines(PlaneResults& plane, const ExactLine& measured, const ExactLine& target) {
  plane.measured = Drawn(measured);
  plane.target = Drawn(target);
  plane.hasTarget = sgn(target.at0) != 0 || sgn(target.perInch) != 0;
}

void SetResults(PlaneResults& plane, const mpq_class& frontMove, const mpq_class& rearMove,
                const ExactMisalignment& misalignment) {
  plane.frontFootMove = Result(frontMove);
  plane.rearFootMove = Result(rearMove);
  plane.shaftEndOffset = Result(misalignment.offset);
  plane.slope = Result(misalignment.slope);
}

// Rim and face: one bracket on the stationary shaft carries both dials. The rim dial's
// plunger is on the moveable hub's rim: half its top - bottom (less the sag) is the height
// of the moveable centre line at the rim dial's plane (x = 0), half its right - left its
// place to the Right. The face dial's plunger is on the moveable hub's face, pointing
// along the shafts towards the moveable machine, at the diameter faceDiameter: its top -
// bottom over that diameter is the moveable line's slope, rising towards the moveable
// feet, its right - left over it the slope to the Right. The moves take that line to the
// target at the feet (D2 and D2 + D3); the offset is judged at the rim dial's plane.
AlignmentResults RimFaceAlignment(const AlignmentInputs& inputs) {
  const mpq_class d2 = Input(inputs.d2HubToFrontFoot);
  const mpq_class d3 = Input(inputs.d3FootToFoot);
  const mpq_class diameter = Input(inputs.faceDiameter);
  if (d2 == 0 || d3 == 0 || diameter == 0) throw ProgramFault(kFaultDivisionByZero);
  const bool growthAndSag = inputs.criterion == Criterion::kGrowthAndSag;
  DialTable<mpq_class> a;
  DialTable<mpq_class> d;
  for (Shaft dial : {stationary, moveable})
    for (DialPosition position : {top, right, bottom, left}) {
      a[dial][position] = Input(inputs.actualReading[dial][position]);
      if (!growthAndSag) d[dial][position] = Input(inputs.desiredReading[dial][position]);
    }
  const Shaft rim = stationary, face = moveable;
  // A second face dial reads the opposite side of the face: the tilt gives it the first
  // dial's reading with the sign turned, the axial float the same reading; half the
  // difference keeps the tilt and drops the float.
  if (inputs.secondFace)
    for (DialPosition position : {top, right, bottom, left})
      a[face][position] = (a[face][position] - Input(inputs.secondFaceReading[position])) / 2;
  const mpq_class sag = Input(inputs.bracketSag);
  const mpq_class frontOffset = growthAndSag ? Input(inputs.frontFootOffset) : mpq_class(0);
  const mpq_class rearOffset = growthAndSag ? Input(inputs.rearFootOffset) : mpq_class(0);
  const auto line = [&](const DialTable<mpq_class>& r, DialPosition first, DialPosition second,
                        const mpq_class& rimSag) {
    ExactLine l;
    l.at0 = (r[rim][first] - r[rim][second] - rimSag) / 2;
    l.perInch = (r[face][first] - r[face][second]) / diameter;
    return l;
  };
  const mpq_class front = d2;
  const mpq_class rear = d2 + d3;
  const auto at = [](const ExactLine& l, const mpq_class& x) { return mpq_class(l.at0 + l.perInch * x); };

  AlignmentResults results;
  const ExactLine vMeasured = line(a, top, bottom, sag);
  const ExactLine vTarget =
      growthAndSag ? Through(front, frontOffset, rear, rearOffset) : line(d, top, bottom, mpq_class(0));
  const ExactLine hMeasured = line(a, right, left, mpq_class(0));
  const ExactLine hTarget = line(d, right, left, mpq_class(0));
  for (const bool vertical : {true, false}) {
    const ExactLine& measured = vertical ? vMeasured : hMeasured;
    const ExactLine& target = vertical ? vTarget : hTarget;
    const mpq_class frontMove = at(target, front) - at(measured, front);
    const mpq_class rearMove = at(target, rear) - at(measured, rear);
    PlaneResults& plane = vertical ? results.vertical : results.horizontal;
    SetResults(plane, frontMove, rearMove, MisalignmentOf(0, d2, d3, frontMove, rearMove, inputs.slopeScale));
    SetLines(plane, measured, target);
  }
  return results;
}

}  // namespace

namespace {

// Counted, not timed: one increment per call (the program runs one thread of computation).
long computationsRun = 0;

}  // namespace

long ComputationsRun() { return computationsRun; }

AlignmentResults ComputeAlignment(const AlignmentInputs& inputs) {
  ++computationsRun;
  if (inputs.rimFace) return RimFaceAlignment(inputs);
  const mpq_class d1 = Input(inputs.d1CouplingSpan);
  const mpq_class d2 = Input(inputs.d2HubToFrontFoot);
  const mpq_class d3 = Input(inputs.d3FootToFoot);
  if (d1 == 0 || d2 + d1 == 0 || d3 == 0) throw ProgramFault(kFaultDivisionByZero);

  // Under the growth and sag criterion the desired readings count as 0, and only there do
  // the foot offsets count.
  const bool growthAndSag = inputs.criterion == Criterion::kGrowthAndSag;
  DialTable<mpq_class> a;
  DialTable<mpq_class> d;
  for (Shaft shaft : {stationary, moveable})
    for (DialPosition position : {top, right, bottom, left}) {
      a[shaft][position] = Input(inputs.actualReading[shaft][position]);
      if (!growthAndSag) d[shaft][position] = Input(inputs.desiredReading[shaft][position]);
    }
  const mpq_class sag = Input(inputs.bracketSag);
  const mpq_class frontOffset = growthAndSag ? Input(inputs.frontFootOffset) : mpq_class(0);
  const mpq_class rearOffset = growthAndSag ? Input(inputs.rearFootOffset) : mpq_class(0);

  // The half readings, each dial's top-minus-bottom (or left-minus-right) difference less
  // the desired one and, in the vertical plane, less the bracket sag; then the moves, in
  // exact arithmetic: nothing is rounded until the results are given out.
  const mpq_class vS = ((a[stationary][top] - a[stationary][bottom]) - (d[stationary][top] - d[stationary][bottom]) - sag) / 2;
  const mpq_class vM = ((a[moveable][top] - a[moveable][bottom]) - (d[moveable][top] - d[moveable][bottom]) - sag) / 2;
  // A foot offset raises that foot's target: the moveable foot is to sit that much higher
  // than the stationary shaft's line when cold.
  const mpq_class verticalFrontFootMove = -(((d2 + d1) * (vM + vS)) / d1 - vS) + frontOffset;
  const mpq_class verticalRearFootMove = -(((d2 + d1 + d3) * (vM + vS)) / d1 - vS) + rearOffset;
  const mpq_class hS = ((a[stationary][left] - a[stationary][right]) - (d[stationary][left] - d[stationary][right])) / 2;
  const mpq_class hM = ((a[moveable][left] - a[moveable][right]) - (d[moveable][left] - d[moveable][right])) / 2;
  const mpq_class horizontalFrontFootMove = ((d2 + d1) * (hM + hS)) / d1 - hS;
  const mpq_class horizontalRearFootMove = ((d2 + d1 + d3) * (hM + hS)) / d1 - hS;
  // The offset at the coupling centre and the angularity, of the line the moves define.
  const ExactMisalignment vertical =
      MisalignmentOf(d1, d2, d3, verticalFrontFootMove, verticalRearFootMove, inputs.slopeScale);
  const ExactMisalignment horizontal =
      MisalignmentOf(d1, d2, d3, horizontalFrontFootMove, horizontalRearFootMove, inputs.slopeScale);

  AlignmentResults results;
  SetResults(results.vertical, verticalFrontFootMove, verticalRearFootMove, vertical);
  SetResults(results.horizontal, horizontalFrontFootMove, horizontalRearFootMove, horizontal);

  // The lines: the measured one has the value -V_S at the stationary dial and V_M at the
  // moveable one (from the actual readings and the sag); the target is the same line from
  // the desired readings, or under the growth and sag criterion the line through each foot
  // offset at its foot. In the horizontal plane both are drawn in the Right =
  // (+) sense of the moves, on the other side of the half readings.
  const auto half = [](const DialTable<mpq_class>& r, Shaft shaft, DialPosition first, DialPosition second) {
    return mpq_class((r[shaft][first] - r[shaft][second]) / 2);
  };
  const mpq_class front = d1 + d2;
  const mpq_class rear = front + d3;
  const mpq_class halfSag = sag / 2;
  const ExactLine verticalMeasured = Through(0, -(half(a, stationary, top, bottom) - halfSag), d1,
                                             half(a, moveable, top, bottom) - halfSag);
  const ExactLine verticalTarget =
      growthAndSag ? Through(front, frontOffset, rear, rearOffset)
                   : Through(0, -half(d, stationary, top, bottom), d1, half(d, moveable, top, bottom));
  SetLines(results.vertical, verticalMeasured, verticalTarget);
  SetLines(results.horizontal, Through(0, half(a, stationary, left, right), d1, -half(a, moveable, left, right)),
           Through(0, half(d, stationary, left, right), d1, -half(d, moveable, left, right)));
  return results;
}

}  // namespace korva
