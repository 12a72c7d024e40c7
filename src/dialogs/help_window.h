#pragma once
#include <span>

#include "job/program.h"

namespace korva {

// F1: the help window for the screen in use (helpContext), over the screen.
void HelpHandler(Program& program);

// The help of a window that brings its own (the tool windows): a caption and the text
// lines from window row 2 on.
struct HelpPage {
  const char* caption;
  std::span<const char* const> lines;
};

// While it lives, F1 shows page; then helpContext and the page are as they were, so that
// F1 on the interrupted screen shows that screen's help again.
class HelpPageScope {
 public:
  HelpPageScope(Program& program, const HelpPage& page);
  ~HelpPageScope();
  HelpPageScope(const HelpPageScope&) = delete;
  HelpPageScope& operator=(const HelpPageScope&) = delete;

 private:
  ProgramState& state_;
  HelpContext context_;
  const HelpPage* page_;
};

}  // namespace korva
