#pragma once
#include "job/program.h"

namespace korva {

void PrintHandler(Program& program);  // F7 on the result screens

}  // namespace korva
