#pragma once

namespace korva {

// Shows the " Program Error Window " for a fault number and place and waits for a key.
// It closes only its own window; the caller decides what follows (restart, or back to
// the result screen after a printer fault).
void ShowErrorWindow(int number, int place);

}  // namespace korva
