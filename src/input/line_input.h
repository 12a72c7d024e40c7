#pragma once
#include <string>

namespace korva {

// One line typed at the cursor after the prompt "? ", in the current colours. Returns
// the answer by the line's rules (leading blanks skipped, a quoted text, else the text
// up to the first comma).
std::string LineInput();
// The answer rules alone, for a whole typed line.
std::string LineInputAnswer(const std::string& line);

}  // namespace korva
