#pragma once
// A page made of lines of text, as a printer of 80 columns would print them: the lines of
// code page 437 characters, each from column 1. The report page is one (a printer of bytes
// is sent it as its bytes, a destination that draws pages its lines), and so are the pages
// that destinations that draw pages show after a print's report and graph (the history
// page), which a printer of bytes never gets.
#include <string>
#include <vector>

namespace korva {

using TextPage = std::vector<std::string>;

}  // namespace korva
