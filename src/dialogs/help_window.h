#pragma once

namespace korva {

// F1: the help window for the screen in use (helpContext), over the screen.
void HelpHandler();

}  // namespace korva
