#pragma once
#include <string>

#include "job/program.h"

namespace korva {

// The report's title texts, the date and the alignment criterion; returns on Esc in a
// text field.
void ProjectInfoScreen(Program& program);

// Today's date from the program's clock as MM-DD-YYYY (YYYY-MM-DD in a job whose units
// write the date so).
std::string SystemDateText(const Program& program);

}  // namespace korva
