#pragma once
// F6 TOOLS: the choice menu of the tool windows, over the screen in use. A tool runs as a
// function-key handler runs and gives the screen back exactly as it found it.
#include "job/program.h"

namespace korva {

void ToolsHandler(Program& program);

}  // namespace korva
