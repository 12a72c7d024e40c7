#pragma once
// The input checks made before anything is computed, without any drawing: the Input Error
// window is built on top of these.

#include "job/program_state.h"

namespace korva {

// Which check failed first.
enum class ValidationOutcome { none, dimensions, notANumber, ranges, sums };

// Converts the sixteen reading texts of the state's job into their numbers, then checks
// the dimensions, that every reading, sag and offset text is wholly a number, the ranges
// (desired readings before actual ones) and the per-dial sums, in this order. The first
// failure fills state.inputErrorLines and is returned. When every check passes, empty
// reading texts become "0".
ValidationOutcome CheckJob(ProgramState& state);

}  // namespace korva
