#pragma once

namespace korva {

// The title screen: the name in block letters, the title and the maker; waits for a key.
void ShowTitleBanner();

}  // namespace korva
