#pragma once

namespace korva {

void PrintHandler();  // F7 on the result screens

}  // namespace korva
