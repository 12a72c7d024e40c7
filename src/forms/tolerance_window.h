#pragma once

namespace korva {

void ToleranceHandler();  // F3: the allowable misalignment window

}  // namespace korva
