#pragma once

namespace korva {

// Shows the Input Error window with TheProgramState().inputErrorLines, waits for a key, closes it and
// throws DimensionsTransfer: the pass goes on at the dimensions screen. Never returns.
[[noreturn]] void ShowInputError();

}  // namespace korva
