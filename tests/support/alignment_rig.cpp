#include "support/alignment_rig.h"

#include <array>
#include <cstddef>

#include "job/text_to_number.h"

namespace korva::test {

namespace {

// The four dial positions as directions across the shaft: (up, right) components.
struct Direction {
  int up;
  int right;
};
constexpr std::array<Direction, 4> kPositions = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};  // top, right, bottom, left

// The moveable shaft's line at x, in one plane.
mpq_class At(const Rig& rig, const RigPlane& plane, const mpq_class& x) {
  return plane.offset + plane.angle * (x - rig.d1 / 2);
}

// One dial's four readings. The tip is clamped on one shaft at radius R and touches the
// other's rim; `shift` is where the rim's shaft stands relative to the clamping shaft's
// (up, right), and every tip droops by `droop` whichever way it points. The tip's gap to
// the rim along the position's direction u is R - r + (droop vector - shift) . u; the
// plunger goes in as the gap shrinks. Zeroed at the top.
std::array<mpq_class, 4> Dial(const mpq_class& shiftUp, const mpq_class& shiftRight, const mpq_class& droop) {
  std::array<mpq_class, 4> gap;
  for (std::size_t p = 0; p < 4; ++p) {
    const Direction u = kPositions[p];
    gap[p] = (-droop - shiftUp) * u.up - shiftRight * u.right;
  }
  std::array<mpq_class, 4> reading;
  for (std::size_t p = 0; p < 4; ++p) reading[p] = gap[0] - gap[p];
  return reading;
}

Decimal DecimalOf(const mpq_class& value) { return TextDecimal(DecimalText(value)); }

}  // namespace

DialTable<mpq_class> RigReadings(const Rig& rig) {
  // STAT: on the moveable shaft, reading the stationary rim at x = 0, which stands at minus
  // the moveable line there. MOVE: on the stationary shaft, reading the moveable rim at D1.
  const mpq_class zero = 0;
  DialTable<mpq_class> readings;
  const auto stat = Dial(-At(rig, rig.vertical, zero), -At(rig, rig.horizontal, zero), rig.droop);
  const auto move = Dial(At(rig, rig.vertical, rig.d1), At(rig, rig.horizontal, rig.d1), rig.droop);
  for (std::size_t p = 0; p < 4; ++p) {
    readings[stationary][p] = stat[p];
    readings[moveable][p] = move[p];
  }
  return readings;
}

DialTable<mpq_class> RimFaceRigReadings(const Rig& rig, const mpq_class& faceDiameter) {
  const mpq_class zero = 0;
  const auto rim = Dial(At(rig, rig.vertical, zero), At(rig, rig.horizontal, zero), rig.droop);
  const mpq_class radius = faceDiameter / 2;
  std::array<mpq_class, 4> gap;
  for (std::size_t p = 0; p < 4; ++p) {
    const Direction u = kPositions[p];
    gap[p] = -radius * (rig.vertical.angle * u.up + rig.horizontal.angle * u.right);
  }
  DialTable<mpq_class> readings;
  for (std::size_t p = 0; p < 4; ++p) {
    readings[stationary][p] = rim[p];
    readings[moveable][p] = gap[0] - gap[p];
  }
  return readings;
}

AlignmentInputs RimFaceRigInputs(const Rig& rig, const mpq_class& faceDiameter, SlopeScale scale) {
  AlignmentInputs inputs = RigInputs(rig, scale);
  const DialTable<mpq_class> readings = RimFaceRigReadings(rig, faceDiameter);
  for (std::size_t dial = 0; dial < 2; ++dial)
    for (std::size_t p = 0; p < 4; ++p) inputs.actualReading[dial][p] = DecimalOf(readings[dial][p]);
  inputs.rimFace = true;
  inputs.faceDiameter = DecimalOf(faceDiameter);
  return inputs;
}

RimFaceRigDials RimFaceRigReadingsWithFloat(const Rig& rig, const mpq_class& faceDiameter,
                                            const std::array<mpq_class, 4>& endFloat) {
  RimFaceRigDials dials;
  dials.readings = RimFaceRigReadings(rig, faceDiameter);
  for (std::size_t p = 0; p < 4; ++p) {
    const mpq_class tilt = dials.readings[moveable][p];  // gap[top] - gap[p] under the first tip
    const mpq_class slide = endFloat[p] - endFloat[0];
    dials.readings[moveable][p] = tilt + slide;
    dials.secondFace[p] = -tilt + slide;  // the gap under the opposite tip is -gap[p]
  }
  return dials;
}

AlignmentInputs RimFaceRigFloatInputs(const Rig& rig, const mpq_class& faceDiameter, SlopeScale scale,
                                      const std::array<mpq_class, 4>& endFloat, bool secondDial) {
  AlignmentInputs inputs = RimFaceRigInputs(rig, faceDiameter, scale);
  const RimFaceRigDials dials = RimFaceRigReadingsWithFloat(rig, faceDiameter, endFloat);
  for (std::size_t p = 0; p < 4; ++p) {
    inputs.actualReading[moveable][p] = DecimalOf(dials.readings[moveable][p]);
    inputs.secondFaceReading[p] = DecimalOf(dials.secondFace[p]);
  }
  inputs.secondFace = secondDial;
  return inputs;
}

AlignmentInputs RigInputs(const Rig& rig, SlopeScale scale) {
  AlignmentInputs inputs;
  inputs.criterion = Criterion::kGrowthAndSag;
  inputs.d1CouplingSpan = DecimalOf(rig.d1);
  inputs.d2HubToFrontFoot = DecimalOf(rig.d2);
  inputs.d3FootToFoot = DecimalOf(rig.d3);
  const DialTable<mpq_class> readings = RigReadings(rig);
  for (std::size_t shaft = 0; shaft < 2; ++shaft)
    for (std::size_t p = 0; p < 4; ++p) inputs.actualReading[shaft][p] = DecimalOf(readings[shaft][p]);
  inputs.bracketSag = DecimalOf(2 * rig.droop);
  inputs.frontFootOffset = DecimalOf(rig.stationaryRise - rig.frontRise);
  inputs.rearFootOffset = DecimalOf(rig.stationaryRise - rig.rearRise);
  inputs.slopeScale = scale;
  return inputs;
}

RigCorrection RigExpected(const Rig& rig, bool vertical) {
  // Hot, the moveable shaft stands at its cold line plus the moves plus its rise, and must
  // meet the stationary shaft's rise: the moves are the rise difference less the line.
  const RigPlane& plane = vertical ? rig.vertical : rig.horizontal;
  const mpq_class front = rig.d1 + rig.d2, rear = front + rig.d3, centre = rig.d1 / 2;
  const mpq_class riseAngle = vertical ? mpq_class((rig.rearRise - rig.frontRise) / rig.d3) : mpq_class(0);
  const auto rise = [&](const mpq_class& x) -> mpq_class {
    return vertical ? mpq_class(rig.stationaryRise - (rig.frontRise + riseAngle * (x - front))) : mpq_class(0);
  };
  RigCorrection correction;
  correction.frontMove = rise(front) - At(rig, plane, front);
  correction.rearMove = rise(rear) - At(rig, plane, rear);
  correction.offset = rise(centre) - plane.offset;
  correction.angularity = -riseAngle - plane.angle;
  return correction;
}

std::string DecimalText(const mpq_class& value) {
  // A finite decimal's denominator is 2^a 5^b: scale it to 10^max(a, b).
  mpz_class rest = value.get_den();
  int twos = 0, fives = 0;
  for (; rest % 2 == 0; rest /= 2) ++twos;
  for (; rest % 5 == 0; rest /= 5) ++fives;
  if (rest != 1) return "";
  const int places = twos > fives ? twos : fives;
  mpz_class power = 1;
  for (int i = 0; i < places; ++i) power *= 10;
  const mpz_class scaled = value.get_num() * (power / value.get_den());
  std::string digits = mpz_class(abs(scaled)).get_str();
  const auto p = static_cast<std::size_t>(places);
  if (digits.size() <= p) digits.insert(0, p + 1 - digits.size(), '0');
  if (p > 0) digits.insert(digits.size() - p, ".");
  return scaled < 0 ? "-" + digits : digits;
}

}  // namespace korva::test
