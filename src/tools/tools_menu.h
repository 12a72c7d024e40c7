#pragma once
// F6 TOOLS: the choice menu of the tool windows, over the screen in use. A tool runs as a
// function-key handler runs and gives the screen back exactly as it found it.
#include <cstddef>

#include "job/changed.h"
#include "job/program.h"

namespace korva {

Changed ToolsHandler(Program& program);

// The tool of the menu's item index (from 0) as the menu opens it: a tool of the result
// screens opened away from them says so instead. What the tool changed.
Changed OpenTool(Program& program, std::size_t index);

}  // namespace korva
