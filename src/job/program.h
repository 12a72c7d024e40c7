#pragma once
// The program: the one object that RunProgram builds and hands to every screen, handler
// and tool. It holds what the program runs on (terminal, clock, printer, the keeper of
// the job file, what a new job is) beside the program-wide values, which ResetProgram
// brings back to their start-up state at every restart.
//
// The devices are only declared here: the job layer keeps the references and never uses
// them; a screen or tool that does includes their headers.
#include "job/job_method.h"
#include "job/program_state.h"
#include "job/units.h"

namespace korva {

class Clock;
class Console;
class JobKeeper;
class PrinterPort;

// What a program is built on: main() gives the real terminal, clock and printer, a test
// its doubles.
struct ProgramSetup {
  Console& console;
  Clock& clock;
  PrinterPort& printer;
  // Told when the job changes (job/job_keeper.h); none keeps nothing, as in the tests of
  // single screens. main() connects the job file's once it is open.
  JobKeeper* keeper = nullptr;
  // The units and method of a new job, and of the job a restart empties when no file
  // gives one back: as the command line chose.
  JobUnits newJobUnits = JobUnits::inch;
  JobMethod newJobMethod = JobMethod::reverse;
};

struct Program : ProgramSetup {
  explicit Program(const ProgramSetup& setup) : ProgramSetup(setup) {}

  ProgramState state;
};

// The program-wide values, the state and every part (job/program_state.h), back to their
// start-up state; what the program runs on stays.
void ResetProgram(Program& program);

}  // namespace korva
