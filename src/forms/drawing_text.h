#pragma once
// The screens' drawings are written in the source as UTF-8 box-drawing text; the grid
// holds code page 437 bytes.
#include <string>
#include <string_view>

namespace korva {

// The code page 437 bytes of a UTF-8 text; a character code page 437 lacks becomes "?".
std::string Cp437Text(std::string_view utf8);

}  // namespace korva
