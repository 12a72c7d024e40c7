#pragma once
// A page made of lines of text, as a printer of 80 columns would print them: the lines of
// code page 437 characters from the top of form, each from column 1. Destinations that
// draw pages show such pages after a print's report and graph (the history page); a
// printer of bytes never gets them.
#include <string>
#include <vector>

namespace korva {

using TextPage = std::vector<std::string>;

}  // namespace korva
