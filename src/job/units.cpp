#include "job/units.h"

namespace korva {

namespace {

const UnitsTable kInch{
    .units = JobUnits::inch,
    .name = "inch",
    .distanceUnit = "in",
    .readingUnit = "mil",
    .slopeUnit = "in/in",
    .angularToleranceUnit = "mil/in",

    .distancesLabel = "Measured Distances [in]",
    .dimensionMask = "####.##",
    .dimensionsHelp = "Enter the measured dimensions, in inches, between the coupling hubs,",

    .desiredReadingsHelp = {"Enter DESIRED dial indicator readings in [mils] = [in/1000].  This screen",
                            "is used to allow intentional misalignment to allow for thermal growth, etc.",
                            "The sum of the top & bottom readings should equal the sum of the left and",
                            "right readings."},
    .actualReadingsHelp = {"Enter dial indicator readings in [mils] = [in/1000].  Typically each dial",
                           "indicator is zeroed at the top position.  The sum of the top & bottom",
                           "readings should equal the sum of the left & right readings."},

    .bracketSagLabel = "Bracket Sag [mils]         ",
    .bracketSagHelp = {"Enter the total indicator", "sag measured in mils", "[1/1000 inch].  Total",
                       "indicator sag is equal to", "twice true sag."},
    .footOffsetHelpEnd = "growth, etc., in mils.",

    .offsetToleranceLabel = "Off-Set Tolerance [mils]",
    .angularToleranceLabel = "Angular Tolerance [mil/in]",
    .toleranceDigits = {2, 2},
    .offsetToleranceHelp = {"Enter allowable offset", "misalignment in [mils].", "This value will be ",
                            "compared with the actual", "amount to determine if", "additional movements are",
                            "required."},
    .angularToleranceHelp = {"Enter the allowable", "angular misalignment in", "[mil/in] slope.", "",
                             "A good rule-of-thumb is", "0.5 mils/in per inch of", "coupling span."},

    .moveMask = "#####",
    .shaftEndLabel = "Shaft End Misalignment [mils]",
    .slopeLabel = "Shaft Misalignment Slope [in/in]",

    .reportDimensionsLine = "  Equipment Dimensions [in]:",
    .reportDimensionMask = "###.##",
    .reportBracketSagLabel = "  Measured Bracket Sag [mils]: ",
    .reportGrowthMask = "####",
    .reportOffsetToleranceLabel = "      Off-Set [mil]:     ",
    .reportAngularToleranceLabel = "      Angular [mil/in]:  ",
    .reportMoveMask = "####",
    .reportVerticalMovesLine = "      Vertical [mils], Up = (+)",
    .reportHorizontalMovesLine = "      Horizontal [mils], Right = (+)",

    .graphDistanceAxis = "Distance from the stationary dial [in]",
    .graphMoveLegend = "Move at the foot [mils]",
    .graphVerticalTitle = "Vertical [mils], Up = (+)",
    .graphHorizontalTitle = "Horizontal [mils], Right = (+)",
    .graphSmallestSpan = 1,

    .historyUnitsNote = " (moves and offsets in mils, slopes in in/in)",

    .desiredReadingLimit = "99",
    .actualReadingLimit = "999",
    .dialSumLimit = "2",
    .softFootLimit = "2",

    .amountUnit = "mils",
    .softFootNote = "that foot. Above 2 mils the foot is soft: shim it.",
    .speedTableHeader = "                    Offset [mils]   Angularity [mil/in]",
    .angularUnit = "mil/in",
    .speedTolerances = kInchTolerancesBySpeed,

    .slopeScale = {1, 1000},
    .angularDivisor = 1000,

    .temperatureUnit = "°F",
    .coefficientUnit = "10^-6/°F",
    .thermalGrowthDivisor = 1000,
    .materialCoefficient = &ThermalMaterial::perFahrenheit,

    .spacerTableHeader = "                    Per inch of spacer [mil/in]",
    .spacerTolerances = kInchSpacerTolerances,

    .dateOfTheDay = "MM-DD-YYYY",
};

// The millimetre job: D1 to D3 with one decimal (0.1 mm is as close as a tape reads),
// moves and offsets with two (0.01 mm, the graduation of a metric dial). The desired
// readings' limit is a round figure just inside the inch job's 99 mils (2.5 mm is 98.4
// mils); the actual readings' is what their 5-character box holds with two decimals
// (-9.99), more than a dial indicator's travel; the sum rule's 0.05 mm is the inch job's
// 2 mils (0.0508 mm) as a metric dial reads it. A foot is soft above 0.06 mm, the figure
// commonly published for metric machines (the inch job's 2 mils is 0.0508 mm).
const UnitsTable kMillimetre{
    .units = JobUnits::mm,
    .name = "mm",
    .distanceUnit = "mm",
    .readingUnit = "mm",
    .slopeUnit = "mm/100mm",
    .angularToleranceUnit = "mm/100mm",

    .distancesLabel = "Measured Distances [mm]",
    .dimensionMask = "####.#",
    .dimensionsHelp = "Enter the measured dimensions, in millimetres, between the coupling hubs,",

    .desiredReadingsHelp = {"Enter DESIRED dial indicator readings in [mm].  This screen is used to",
                            "allow intentional misalignment to allow for thermal growth, etc.  The sum",
                            "of the top & bottom readings should equal the sum of the left and right",
                            "readings."},
    .actualReadingsHelp = {"Enter dial indicator readings in [mm].  Typically each dial indicator is",
                           "zeroed at the top position.  The sum of the top & bottom readings should",
                           "equal the sum of the left & right readings."},

    .bracketSagLabel = "Bracket Sag [mm]           ",
    .bracketSagHelp = {"Enter the total indicator", "sag measured in", "millimetres [mm].  Total",
                       "indicator sag is equal to", "twice true sag."},
    .footOffsetHelpEnd = "growth, etc., in mm.",

    .offsetToleranceLabel = "Off-Set Tolerance [mm]",
    .angularToleranceLabel = "Angular Tolerance [mm/100mm]",
    .toleranceDigits = {1, 2},
    .offsetToleranceHelp = {"Enter allowable offset", "misalignment in [mm].", "This value will be ",
                            "compared with the actual", "amount to determine if", "additional movements are",
                            "required."},
    .angularToleranceHelp = {"Enter the allowable", "angular misalignment in", "[mm/100mm] slope.", "",
                             "A good rule-of-thumb is", "0.2 mm/100mm per 100 mm of", "coupling span."},

    .moveMask = "##.##",
    .shaftEndLabel = "Shaft End Misalignment [mm]",
    .slopeLabel = "Shaft Misalignment Slope [mm/100mm]",

    .reportDimensionsLine = "  Equipment Dimensions [mm]:",
    .reportDimensionMask = "####.#",
    .reportBracketSagLabel = "  Measured Bracket Sag [mm]:   ",
    .reportGrowthMask = "###.##",
    .reportOffsetToleranceLabel = "      Off-Set [mm]:      ",
    .reportAngularToleranceLabel = "      Angular [mm/100mm]:",
    .reportMoveMask = "###.##",
    .reportVerticalMovesLine = "      Vertical [mm], Up = (+)",
    .reportHorizontalMovesLine = "      Horizontal [mm], Right = (+)",

    .graphDistanceAxis = "Distance from the stationary dial [mm]",
    .graphMoveLegend = "Move at the foot [mm]",
    .graphVerticalTitle = "Vertical [mm], Up = (+)",
    .graphHorizontalTitle = "Horizontal [mm], Right = (+)",
    .graphSmallestSpan = 0.02,

    .historyUnitsNote = " (moves and offsets in mm, slopes in mm/100mm)",

    .desiredReadingLimit = "2.5",
    .actualReadingLimit = "9.99",
    .dialSumLimit = "0.05",
    .softFootLimit = "0.06",

    .amountUnit = "mm",
    .softFootNote = "that foot. Above 0.06 mm the foot is soft: shim it.",
    .speedTableHeader = "                    Offset [mm]     Angularity [mm/100mm]",
    .angularUnit = "mm/100mm",
    .speedTolerances = kMetricTolerancesBySpeed,

    .slopeScale = {100, 1},
    .angularDivisor = 1,

    .temperatureUnit = "°C",
    .coefficientUnit = "10^-6/K",
    .thermalGrowthDivisor = 1000000,
    .materialCoefficient = &ThermalMaterial::perKelvin,

    .spacerTableHeader = "                    Per 100 mm of spacer [mm/100mm]",
    .spacerTolerances = kMetricSpacerTolerances,

    .dateOfTheDay = "YYYY-MM-DD",
};

}  // namespace

// Any value other than mm gets the inch table, so a further unit would need its own case here. The
// reference stays valid for the whole run.
const UnitsTable& UnitsOf(JobUnits units) { return units == JobUnits::mm ? kMillimetre : kInch; }

// The match is exact, case included: "mm" is found, "MM" and an empty text are not.
std::optional<JobUnits> UnitsFromName(std::string_view name) {
  // Pointers, so that the tables are not copied; a table missing from this list could not be found
  // by name.
  for (const UnitsTable* table : {&kInch, &kMillimetre})
    if (name == table->name) return table->units;
  return std::nullopt;
}

}  // namespace korva
