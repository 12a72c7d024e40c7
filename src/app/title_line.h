#pragma once
#include <string>

namespace korva {

// Opens the title window on rows 1 to 4 ("name:  title" and the maker) and leaves it open
// under everything else of the pass.
void ShowTitleLine(const std::string& name, const std::string& title);

}  // namespace korva
