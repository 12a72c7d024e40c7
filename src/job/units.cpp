#include "job/units.h"

namespace korva {

namespace {

const UnitsTable kInch{
    JobUnits::inch,
    "inch",
    "in",
    "mil",
    "in/in",
    "mil/in",

    "Measured Distances [in]",
    {4, 2},
    "####.##",
    "Enter the measured dimensions, in inches, between the coupling hubs,",

    {"Enter DESIRED dial indicator readings in [mils] = [in/1000].  This screen",
     "is used to allow intentional misalignment to allow for thermal growth, etc.",
     "The sum of the top & bottom readings should equal the sum of the left and", "right readings."},
    {"Enter dial indicator readings in [mils] = [in/1000].  Typically each dial",
     "indicator is zeroed at the top position.  The sum of the top & bottom",
     "readings should equal the sum of the left & right readings."},

    "Bracket Sag [mils]         ",
    {"Enter the total indicator", "sag measured in mils", "[1/1000 inch].  Total", "indicator sag is equal to",
     "twice true sag."},
    "growth, etc., in mils.",

    "Off-Set Tolerance [mils]",
    "Angular Tolerance [mil/in]",
    {2, 2},
    {"Enter allowable offset", "misalignment in [mils].", "This value will be ", "compared with the actual",
     "amount to determine if", "additional movements are", "required."},
    {"Enter the allowable", "angular misalignment in", "[mil/in] slope.", "", "A good rule-of-thumb is",
     "0.5 mils/in per inch of", "coupling span."},

    "#####",
    "Shaft End Misalignment [mils]",
    "Shaft Misalignment Slope [in/in]",

    "  Equipment Dimensions [in]:",
    "###.##",
    "  Measured Bracket Sag [mils]: ",
    "####",
    "      Off-Set [mil]:     ",
    "      Angular [mil/in]:  ",
    "####",
    "      Vertical [mils], Up = (+)",
    "      Horizontal [mils], Right = (+)",

    "Distance from the stationary dial [in]",
    "Move at the foot [mils]",
    "Vertical [mils], Up = (+)",
    "Horizontal [mils], Right = (+)",
    1,

    " (moves and offsets in mils, slopes in in/in)",

    99,
    999,
    2,
    2,

    "mils",
    "that foot. Above 2 mils the foot is soft: shim it.",
    "                    Offset [mils]   Angularity [mil/in]",
    "mil/in",
    false,

    {1, 1000},
    1000,

    "°F",
    "10^-6/°F",
    1000,
    false,

    "                    Per inch of spacer [mil/in]",

    false,
};

// The millimetre job: D1 to D3 with one decimal (0.1 mm is as close as a tape reads),
// moves and offsets with two (0.01 mm, the graduation of a metric dial). The desired
// readings' limit is a round figure just inside the inch job's 99 mils (2.5 mm is 98.4
// mils); the actual readings' is what their 5-character box holds with two decimals
// (-9.99), more than a dial indicator's travel; the sum rule's 0.05 mm is the inch job's
// 2 mils (0.0508 mm) as a metric dial reads it. A foot is soft above 0.06 mm, the figure
// commonly published for metric machines (the inch job's 2 mils is 0.0508 mm).
const UnitsTable kMillimetre{
    JobUnits::mm,
    "mm",
    "mm",
    "mm",
    "mm/100mm",
    "mm/100mm",

    "Measured Distances [mm]",
    {4, 1},
    "####.#",
    "Enter the measured dimensions, in millimetres, between the coupling hubs,",

    {"Enter DESIRED dial indicator readings in [mm].  This screen is used to",
     "allow intentional misalignment to allow for thermal growth, etc.  The sum",
     "of the top & bottom readings should equal the sum of the left and right", "readings."},
    {"Enter dial indicator readings in [mm].  Typically each dial indicator is",
     "zeroed at the top position.  The sum of the top & bottom readings should",
     "equal the sum of the left & right readings."},

    "Bracket Sag [mm]           ",
    {"Enter the total indicator", "sag measured in", "millimetres [mm].  Total", "indicator sag is equal to",
     "twice true sag."},
    "growth, etc., in mm.",

    "Off-Set Tolerance [mm]",
    "Angular Tolerance [mm/100mm]",
    {1, 2},
    {"Enter allowable offset", "misalignment in [mm].", "This value will be ", "compared with the actual",
     "amount to determine if", "additional movements are", "required."},
    {"Enter the allowable", "angular misalignment in", "[mm/100mm] slope.", "", "A good rule-of-thumb is",
     "0.2 mm/100mm per 100 mm of", "coupling span."},

    "##.##",
    "Shaft End Misalignment [mm]",
    "Shaft Misalignment Slope [mm/100mm]",

    "  Equipment Dimensions [mm]:",
    "####.#",
    "  Measured Bracket Sag [mm]:   ",
    "###.##",
    "      Off-Set [mm]:      ",
    "      Angular [mm/100mm]:",
    "###.##",
    "      Vertical [mm], Up = (+)",
    "      Horizontal [mm], Right = (+)",

    "Distance from the stationary dial [mm]",
    "Move at the foot [mm]",
    "Vertical [mm], Up = (+)",
    "Horizontal [mm], Right = (+)",
    0.02,

    " (moves and offsets in mm, slopes in mm/100mm)",

    2.5,
    9.99,
    0.05,
    0.06,

    "mm",
    "that foot. Above 0.06 mm the foot is soft: shim it.",
    "                    Offset [mm]     Angularity [mm/100mm]",
    "mm/100mm",
    true,

    {100, 1},
    1,

    "°C",
    "10^-6/K",
    1000000,
    true,

    "                    Per 100 mm of spacer [mm/100mm]",

    true,
};

}  // namespace

const UnitsTable& UnitsOf(JobUnits units) { return units == JobUnits::mm ? kMillimetre : kInch; }

std::optional<JobUnits> UnitsFromName(std::string_view name) {
  for (const UnitsTable* table : {&kInch, &kMillimetre})
    if (name == table->name) return table->units;
  return std::nullopt;
}

}  // namespace korva
