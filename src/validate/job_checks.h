#pragma once
// The input checks made before anything is computed, without any drawing: the Input Error
// window is built on top of these.
#include <array>
#include <string>

namespace korva {

// Which check failed first.
enum class ValidationOutcome { none, dimensions, ranges, sums };

// The message of the failed check, lines 1 to 4 of the Input Error window (index 0 to 3).
extern std::array<std::string, 4> inputErrorLines;

// Converts the sixteen reading texts of TheJob() into their numbers, then checks the
// dimensions, the ranges (desired readings before actual ones) and the per-dial sums, in
// this order. The first failure fills inputErrorLines and is returned. When every check
// passes, empty reading texts become "0".
ValidationOutcome CheckJob();

}  // namespace korva
