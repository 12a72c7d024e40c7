#include "app/program.h"

#include <exception>
#include <new>
#include <utility>

#include "app/function_key_table.h"
#include "app/main_cycle.h"
#include "dialogs/banner.h"
#include "dialogs/error_window.h"
#include "input/function_keys.h"
#include "job/fault.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "job/program.h"
#include "platform/key.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

struct TrappedFault {
  int number = 0;
  int place = 0;
};

// The error window, then every window closed; the caller restarts. A fault raised while
// the window is up is not caught here: it leaves the program.
void ErrorHandler(Program& program, const TrappedFault& fault) {
  program.state.faultTrapArmed = false;
  ShowErrorWindow(fault.number, fault.place);
  CloseAllWindows();
}

int EndProgram(int status) {
  SetPrintColours(kLightGrey, kBlue, kBlue);
  ClearScreen();
  FlushScreen();
  return status;
}

}  // namespace

void SetupFunctionKeys(Program& program) {
  SetPrintColours(kLightGrey, kBlue, kBlue);
  InstallFunctionKeys(kFunctionKeyTable, program);
}

void RestartPoint(Program& program, const std::function<void()>& whileShown,
                  const std::function<void()>& afterKey) {
  ResetProgram(program);
  ProgramState& state = program.state;
  state.job.units = program.newJobUnits;
  state.job.method = program.newJobMethod;
  NoteJobEmptied(program);  // a job kept in a file comes back
  SetPrintColours(kLightGrey, kBlue, kBlue);
  // Cleared in the start-up colours: the cell under the cursor gives the bare screen's
  // attribute, which the print colours return to whenever the last window closes.
  ClearScreen();
  InitScreenLibrary();
  state.faultTrapArmed = true;
  state.programName = "KORVA";
  state.programTitle = "Reverse Indicator Shaft Alignment";
  FillBox(1, 1, kScreenRows, kScreenCols, 0, MakeAttr(kLightGrey, kBlue));
  ShowTitleBanner(whileShown, afterKey);
  SetupFunctionKeys(program);
  MainCycle(program);
}

// Every transfer of control lands here, in a loop, so that nothing of the abandoned work
// stays on the stack. The fault is taken out of its catch block before the error window
// opens, so that its memory (after an allocation failure) is free again.
int RunProgram(Program& program, const FirstTitleWork& atFirstTitle) {
  const ScreenTerminal terminal(program.console);
  FirstTitleWork once = atFirstTitle;
  // Each piece runs at most once, even when a fault in it restarts the program.
  const auto runOnce = [&program](std::function<void(Program&)>& piece) {
    if (!piece) return;
    const std::function<void(Program&)> work = std::exchange(piece, nullptr);
    work(program);
  };
  for (;;) {
    TrappedFault fault;
    try {
      RestartPoint(
          program, [&] { runOnce(once.whileShown); }, [&] { runOnce(once.afterKey); });
    } catch (const ProgramExit& exit) {
      return EndProgram(exit.status);
    } catch (const ProgramFault& e) {
      if (!program.state.faultTrapArmed) throw;
      fault = {e.number(), e.line()};
    } catch (const std::bad_alloc&) {
      if (!program.state.faultTrapArmed) throw;
      fault = {kFaultOutOfMemory, 0};
    } catch (const std::exception&) {
      if (!program.state.faultTrapArmed) throw;
      fault = {kFaultInternal, 0};
    }
    ErrorHandler(program, fault);
  }
}

}  // namespace korva
