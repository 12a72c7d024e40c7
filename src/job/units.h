#pragma once
// The units of a job, and everything that depends on them: the texts that name a unit,
// the number formats, the field formats, the limits of the checks and the divisors of the
// computation and of the acceptance rule. Every screen, check, page and file takes these
// from the table of the job's units; none of them asks which units the job has.
//
// An inch job: distances in inches, readings, sag, offsets and moves in mils (1/1000 in),
// slopes in in/in, the angular tolerance in mils per inch. A millimetre job: distances,
// readings, sag, offsets and moves in mm, slopes and the angular tolerance in mm per 100
// mm. The arithmetic is the same for both. Each table is written with designated
// initializers (units.cpp), so that a fact reads beside its name and a new one missed in
// either table stops the warnings-as-errors build (GCC's -Wmissing-field-initializers).
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "job/alignment_values.h"
#include "job/speed_tolerances.h"
#include "job/thermal_material.h"

namespace korva {

enum class JobUnits { inch, mm };

// A number field: how many integer digits it takes and how many decimals.
struct FieldDigits {
  int integer;
  int decimals;
};

struct UnitsTable {
  JobUnits units;
  const char* name;  // in the job file, --units, --history and the CSV: "inch", "mm"
  // The history's unit columns: lengths, readings (and sag, offsets, moves), slopes, the
  // angular tolerance.
  const char* distanceUnit;
  const char* readingUnit;
  const char* slopeUnit;
  const char* angularToleranceUnit;

  // ---- Equipment dimensions screen and its help ----
  const char* distancesLabel;  // "Measured Distances [in]"
  const char* dimensionMask;   // the fields and the present values beside them
  const char* dimensionsHelp;  // the help's first line, which names the unit

  // ---- Readings screens: the help lines, the first of which names the unit ----
  std::array<const char*, 4> desiredReadingsHelp;
  std::array<const char*, 3> actualReadingsHelp;

  // ---- Growth and sag screen ----
  const char* bracketSagLabel;                 // 27 characters: the text starts in the field's column
  std::array<const char*, 5> bracketSagHelp;   // the help window's lines for the sag
  const char* footOffsetHelpEnd;               // the last help line of either foot offset

  // ---- Allowable misalignment window ----
  const char* offsetToleranceLabel;
  const char* angularToleranceLabel;
  FieldDigits toleranceDigits;
  std::array<const char*, 7> offsetToleranceHelp;
  std::array<const char*, 7> angularToleranceHelp;

  // ---- Result screens ----
  const char* moveMask;  // the moves under the feet and the shaft-end offset, in five columns
  const char* shaftEndLabel;
  const char* slopeLabel;

  // ---- Printed report ----
  const char* reportDimensionsLine;    // "  Equipment Dimensions [in]:"
  const char* reportDimensionMask;
  const char* reportBracketSagLabel;   // 31 characters: the number starts in column 42
  const char* reportGrowthMask;        // sag and foot offsets
  const char* reportOffsetToleranceLabel;  // 25 characters
  const char* reportAngularToleranceLabel;
  const char* reportMoveMask;          // moves and shaft-end offsets
  const char* reportVerticalMovesLine;
  const char* reportHorizontalMovesLine;

  // ---- Graph page ----
  const char* graphDistanceAxis;   // "Distance from the stationary dial [in]"
  const char* graphMoveLegend;     // "Move at the foot [mils]"
  const char* graphVerticalTitle;  // "Vertical [mils], Up = (+)"
  const char* graphHorizontalTitle;
  double graphSmallestSpan;        // the least height of the value axis either way

  // ---- History ----
  const char* historyUnitsNote;  // " (moves and offsets in mils, slopes in in/in)"

  // ---- Checks, each bound included; compared exactly on the typed decimals ----
  // Each limit is an exact decimal, written as the help writes it (TextDecimal reads it).
  const char* desiredReadingLimit;  // |each desired reading|
  const char* actualReadingLimit;   // |each actual reading|
  const char* dialSumLimit;         // |top - right + bottom - left| of each dial
  const char* softFootLimit;        // a foot whose dial moves more than this when loosened is soft

  // ---- Tools (F6) ----
  const char* amountUnit;        // after an amount in a sentence: "mils", "mm"
  const char* softFootNote;      // the soft-foot window's second line, which names the limit
  const char* speedTableHeader;  // the columns of the suggested tolerances
  const char* angularUnit;       // after an angular tolerance in a sentence: "mil/in", "mm/100mm"
  // The suggested tolerances in these units, by rising speed.
  std::span<const SuggestedTolerances> speedTolerances;

  // ---- Computation and acceptance ----
  // The slope row's value for an angularity of 1 (a move over a distance).
  SlopeScale slopeScale;
  // The slope is within the angular tolerance when |slope| <= angularTolerance / this.
  int angularDivisor;

  // ---- Thermal growth (F6) ----
  // Heights in the distance unit, temperatures in these degrees, coefficients in
  // millionths per distance unit per degree; a growth is coefficient x height x rise /
  // thermalGrowthDivisor in the reading unit (1000 for mils from millionths of inches,
  // 1000000 for mm from millionths of mm).
  const char* temperatureUnit;      // "°F", "°C" (UTF-8: Cp437Text before it is shown)
  const char* coefficientUnit;      // "10^-6/°F"
  int thermalGrowthDivisor;
  // The materials' coefficients in these units: per °F, or per kelvin (1.8 times as many).
  const char* ThermalMaterial::*materialCoefficient;

  // ---- Tolerances by speed, spacer couplings ----
  const char* spacerTableHeader;  // the column of the spacer figures
  std::span<const SpacerTolerances> spacerTolerances;

  // ---- Dates ----
  // The form of the date of the day, as the project screen fills it in and the report
  // prints it: YYYY, MM and DD stand for its year, month and day. YYYY-MM-DD (ISO 8601,
  // as a metric plant writes it), else the system's MM-DD-YYYY.
  const char* dateOfTheDay;
};

const UnitsTable& UnitsOf(JobUnits units);

// "inch" or "mm" (as the table names them); nothing for any other text.
std::optional<JobUnits> UnitsFromName(std::string_view name);

}  // namespace korva
