#pragma once

namespace korva {

// The eight measured dial readings, kept as typed; returns on Esc.
void ActualReadingsScreen();

}  // namespace korva
