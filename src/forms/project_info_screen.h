#pragma once
#include <string>

namespace korva {

// The report's title texts, the date and the alignment criterion; returns on Esc in a
// text field.
void ProjectInfoScreen();

// Today's date from the platform clock as MM-DD-YYYY.
std::string SystemDateText();

}  // namespace korva
