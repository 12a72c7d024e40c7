#pragma once
#include "job/changed.h"
#include "job/program.h"

namespace korva {

// F1: the help window of the program's help topic (the screen in use, or the page of the
// window open over it), over the screen.
Changed HelpHandler(Program& program);

// While it lives, F1 shows page (HelpPage, job/program_state.h); then the help topic is as
// it was, so that F1 on the interrupted screen shows that screen's help again.
class HelpPageScope {
 public:
  HelpPageScope(Program& program, const HelpPage& page);
  ~HelpPageScope();
  HelpPageScope(const HelpPageScope&) = delete;
  HelpPageScope& operator=(const HelpPageScope&) = delete;

 private:
  ProgramState& state_;
  HelpTopic before_;
};

}  // namespace korva
