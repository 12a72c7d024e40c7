#pragma once

namespace korva {

// The eight dial readings the aligned machines should show, kept as typed; returns on Esc.
void DesiredReadingsScreen();

}  // namespace korva
