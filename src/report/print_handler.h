#pragma once
#include "job/changed.h"
#include "job/program.h"

namespace korva {

Changed PrintHandler(Program& program);  // F7 on the result screens

}  // namespace korva
