#pragma once
// The suggested alignment tolerances by running speed, one table for each units (the
// units table names its own, job/units.h). Data only; the window that offers them and
// the choice of a row are in tools/.
#include <span>

namespace korva {

// The figures are exact decimals, written as the tables give them.
struct SuggestedTolerances {
  double rpm;
  // Shaft-end offset in mils (mm), angularity in mils per inch (mm per 100 mm).
  const char* offsetAcceptable;
  const char* offsetExcellent;
  const char* angularAcceptable;
  const char* angularExcellent;
};

// Spacer couplings: the largest offset per unit of spacer length, which is the angle at
// each flex plane, in mils per inch (mm per 100 mm).
struct SpacerTolerances {
  double rpm;
  const char* acceptable;
  const char* excellent;
};

// Source: commonly published suggested tolerances, for short flexible couplings (spacer
// couplings below; rigid couplings take the coupling maker's figures), by rising speed.
//   rpm, offset acceptable, offset excellent, angularity acceptable, angularity excellent
inline constexpr SuggestedTolerances kInchTolerancesBySpeed[] = {
    // mils; mils per inch
    {600, "9.0", "5.0", "1.5", "1.0"},  {900, "6.0", "3.0", "1.0", "0.7"},  {1200, "4.0", "2.5", "0.8", "0.5"},
    {1800, "3.0", "2.0", "0.5", "0.3"}, {3600, "1.5", "1.0", "0.3", "0.2"}, {7200, "1.0", "0.5", "0.2", "0.1"},
};
inline constexpr SuggestedTolerances kMetricTolerancesBySpeed[] = {
    // mm; mm per 100 mm
    {750, "0.19", "0.09", "0.13", "0.09"},
    {1500, "0.09", "0.06", "0.07", "0.05"},
    {3000, "0.06", "0.03", "0.04", "0.03"},
    {6000, "0.03", "0.02", "0.03", "0.02"},
};

// Source: commonly published suggested tolerances for spacer couplings, as an offset per
// unit of spacer length (the angle at each flex plane).
//   rpm, acceptable, excellent
inline constexpr SpacerTolerances kInchSpacerTolerances[] = {
    // mils per inch of spacer
    {600, "3.0", "1.8"}, {900, "2.0", "1.2"}, {1200, "1.5", "0.9"}, {1800, "1.0", "0.6"}, {3600, "0.5", "0.3"}, {7200, "0.3", "0.2"},
};
inline constexpr SpacerTolerances kMetricSpacerTolerances[] = {
    // mm per 100 mm of spacer
    {750, "0.25", "0.15"},
    {1500, "0.12", "0.07"},
    {3000, "0.07", "0.04"},
    {6000, "0.03", "0.02"},
};

}  // namespace korva
