#pragma once
#include "job/program.h"
#include "job/changed.h"

namespace korva {

Changed PrintHandler(Program& program);  // F7 on the result screens

}  // namespace korva
