#pragma once
// The help of the readings, growth and sag, and result screens: how the dials are set up
// and read, and which way every sign points, in the words of the job's units.
#include <cstddef>
#include <string>
#include <vector>

#include "job/program_state.h"
#include "job/units.h"

namespace korva {

// The help window's lines from window row 1 on, each at most kScreenHelpWidth wide; empty
// for a screen whose help is not told here.
std::vector<std::string> ScreenHelpLines(HelpContext context, const UnitsTable& units);

constexpr std::size_t kScreenHelpWidth = 74;

}  // namespace korva
