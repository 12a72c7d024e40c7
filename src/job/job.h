#pragma once
// The one job record: what the user typed, the values derived from it, the tolerances
// and the results of the last computation, all in the job's units (job/units.h): in an
// inch job distances in inches, readings, sag, offsets and moves in mils, slopes in
// inches per inch; in a millimetre job all in mm, slopes in mm/mm.
#include <array>
#include <string>

#include "job/alignment_values.h"
#include "job/job_method.h"
#include "job/result_value.h"
#include "job/typed_number.h"
#include "job/units.h"

namespace korva {

enum Foot { frontLeft = 0, frontRight = 1, rearLeft = 2, rearRight = 3 };  // of the moveable machine

// The tools that add to a pass (AlignmentJob::passTools).
inline constexpr int kToolFootLock = 1;
inline constexpr int kToolPlannedMove = 2;

struct AlignmentJob {
  // Project information (report header).
  std::string company;
  std::string engineer;
  std::string projectTitle;
  std::string stationaryEquipment;
  std::string moveableEquipment;
  std::string date;

  // Chosen when the job is new and kept with it for good (the clear key keeps it too).
  JobUnits units = JobUnits::inch;
  // The same for the method. In a rim-and-face job the first dial of each reading table
  // ([stationary]) is the rim dial and the second ([moveable]) the face dial; D2 runs from
  // the rim dial's plane to the front foot and D1 takes no part.
  JobMethod method = JobMethod::reverse;

  int alignmentCriteria = 0;  // the Criterion's number (CriterionOf): 0 none, 1 desired readings, 2 growth and sag

  // Every number typed is an TypedNumber (job/typed_number.h): its text and its exact decimal. The
  // number fields' (dimensions, tolerances, spacer figures) text is their decimal's plain
  // form; an empty entry is 0.
  TypedNumber d1CouplingSpan;
  TypedNumber d2HubToFrontFoot;
  TypedNumber d3FootToFoot;

  DialTable<TypedNumber> actualReading{};
  DialTable<TypedNumber> desiredReading{};

  TypedNumber bracketSag;
  TypedNumber frontFootOffset;
  TypedNumber rearFootOffset;

  // Rim and face only: the diameter the face dial's tip traces.
  TypedNumber faceDiameter;
  // Rim and face only, optional: a second FACE dial 180 degrees from the first, its reading
  // in each box taken with the first FACE dial at that position (top, right, bottom, left).
  // All four empty: no second dial.
  std::array<TypedNumber, 4> secondFace{};

  TypedNumber offsetTolerance;
  TypedNumber angularTolerance;  // mils per inch, or mm per 100 mm

  // From the tools (F6): the dial reading at each foot as its bolt is loosened (by Foot),
  // and the running speed in RPM, empty or a number above 0.
  std::array<TypedNumber, 4> softFootReading{};
  TypedNumber runningSpeed;
  // Where the tolerances came from when tolerances by speed set them ("1800 RPM row, short
  // flexible coupling, acceptable figures"); empty when they were typed (F3).
  std::string toleranceSource;

  // The soft-foot checks of the pass being made (0, 1, or 2 for more than one; a new pass
  // starts again at 0), and its first check (as found) once a later one changed it:
  // softFootReading then holds the last (as corrected).
  int softFootChecks = 0;
  std::array<TypedNumber, 4> softFootFound{};

  // Thermal growth, by Shaft: the height of the shaft centre above the base, the material
  // (0 a typed coefficient, else its row of the materials table), the coefficient, and the
  // ambient (cold) and running casing temperatures; the moveable machine's rear running
  // temperature, empty for the same as its front.
  std::array<std::string, 2> thermalHeightText{};
  std::array<int, 2> thermalMaterial{};
  std::array<std::string, 2> thermalCoefficientText{};
  std::array<std::string, 2> thermalAmbientText{};
  std::array<std::string, 2> thermalRunningText{};
  std::string thermalRearRunningText;

  // The coupling kind of the tolerances by speed: 0 short flexible, 1 spacer. A spacer
  // coupling's length between its flex planes (D1 while 0) and the largest acceptable
  // angle at either flex plane (in the angular tolerance's unit), 0 until set.
  int couplingKind = 0;
  TypedNumber spacerLength;
  TypedNumber spacerAngleTolerance;

  // A missing reading filled in from the other three of its dial, by Shaft: its position
  // (1 top, 2 right, 3 bottom, 4 left; 0 none) and the text put in its box. It counts as
  // computed while the box holds that text.
  std::array<int, 2> computedReadingPosition{};
  std::array<std::string, 2> computedReadingText{};

  // The stationary machine's feet, for the foot lock: from the stationary dial's plane to
  // its inboard feet, and from those to its outboard feet; 0 until first needed.
  TypedNumber stationaryToInboardFeet;
  TypedNumber stationaryFootToFoot;

  // What the tools added to this pass: the sum of kToolFootLock and kToolPlannedMove for
  // those made, 0 for none; a new pass clears it. Locked feet by foot pair, 0 stationary
  // outboard, 1 stationary inboard, 2 moveable front, 3 moveable rear, two per plane; they
  // are kept as the next choice's start. The planned moves at the moveable front and rear
  // feet keep their exact value when they are the result screens' own.
  int passTools = 0;
  int verticalLockedFirst = 0;
  int verticalLockedSecond = 1;
  int horizontalLockedFirst = 0;
  int horizontalLockedSecond = 1;
  ResultValue plannedVerticalFrontMove;
  ResultValue plannedVerticalRearMove;
  ResultValue plannedHorizontalFrontMove;
  ResultValue plannedHorizontalRearMove;

  // The results of the pass's computation, whole (its lines too), computed once a pass
  // (ComputePass, compute/compute_pass.h) and read from here by the result screens, the
  // tools, the pages and the history.
  AlignmentResults results;

  // The clear key: dimensions to 0, the readings (the soft-foot readings and the computed
  // readings' marks too), the growth and sag entries and the thermal growth figures
  // emptied; everything else (the tolerances included) kept. Each member's row in the
  // field table (job/job_fields.h) says which.
  void ClearEntries();

  friend bool operator==(const AlignmentJob&, const AlignmentJob&) = default;
};

// What the computation takes from the job: the entries' decimals.
AlignmentInputs InputsOf(const AlignmentJob& job);
// The distance from the origin of the correction line to the plane whose dial reads the
// moveable shaft: D1 in a reverse-indicator job, 0 in a rim-and-face job (both dials read
// at the rim dial's plane). The tools and pages take the line's places from it.
Decimal DialSpan(const AlignmentJob& job);
// Whether the dimensions the correction line takes are all above 0 (D1 only in a
// reverse-indicator job), as every pass has them: the foot lock and the planned move
// divide by them.
bool DimensionsUsable(const AlignmentJob& job);

// Whether a rim-and-face job has the second FACE dial: any of its four boxes filled.
bool HasSecondFaceDial(const AlignmentJob& job);
Tolerances TolerancesOf(const AlignmentJob& job);
// The position (1 top ... 4 left) of a dial's reading that was computed from the other
// three and still stands in its box; 0 for none.
int ComputedReadingOf(const AlignmentJob& job, std::size_t shaft);

}  // namespace korva
