#pragma once

namespace korva {

// F4: the maker's window, grown over the screen and closed on any key.
void AboutHandler();

}  // namespace korva
